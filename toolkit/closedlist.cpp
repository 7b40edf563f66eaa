#include "toolkit/closedlist.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLayout>

#include <algorithm>

namespace {

// The style's menu delegate asks for items wider than a narrow list, and
// the view then reaches them out past its own edge: here an item is as
// wide as the list at most, as it is drawn.
class ItemsWithinList : public QAbstractItemDelegate
{
public:
    ItemsWithinList(QAbstractItemView *view)
        : QAbstractItemDelegate(view)
        , view_(view)
        , style_(view->itemDelegate())
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        style_->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = style_->sizeHint(option, index);
        size.setWidth(std::min(size.width(), view_->viewport()->width()));
        return size;
    }

private:
    QAbstractItemView *view_;
    QAbstractItemDelegate *style_;
};

// Sits on the list's popup. An item view calls its items invisible where
// they lie outside the view's own area; an empty area while the popup is
// closed says so of every item. The popup's layout gives the view its
// area back as the popup opens, and the items are laid out in it anew.
class ClosedListFilter : public QObject
{
public:
    ClosedListFilter(QAbstractItemView *view)
        : QObject(view)
        , view_(view)
    {
        view->setItemDelegate(new ItemsWithinList(view));
        view->window()->installEventFilter(this);
        closeArea();
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            closeArea();
        else if (event->type() == QEvent::Show)
            openArea();
        return false;
    }

private:
    void closeArea() { view_->setGeometry(0, 0, 0, 0); }

    void openArea()
    {
        if (QLayout *layout = view_->window()->layout()) {
            layout->invalidate();
            layout->activate();
        }
        view_->doItemsLayout();
    }

    QAbstractItemView *view_;
};

} // namespace

void offerListsOnlyWhenOpen(QWidget *root)
{
    for (QComboBox *list : root->findChildren<QComboBox *>())
        new ClosedListFilter(list->view());
}

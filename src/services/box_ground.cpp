/*
 * Recomputes a widget's base colour by a rule whenever its palette or parent changes. Each box
 * carries one event-filter object, owned as its child, which holds the current rule; setting a
 * rule again reuses that object.
 */
#include "services/box_ground.hpp"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

namespace quantera {
namespace {

class GroundKeeper final : public QObject {
    Q_OBJECT
public:
    explicit GroundKeeper(QWidget* box) : QObject(box), box_(box) { box->installEventFilter(this); }

    void setRule(GroundRule rule) {
        rule_ = std::move(rule);
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
            apply();
        }
        // The box still has to handle the event itself.
        return false;
    }

private:
    // Read from the parent, because the box's own palette already holds the rule's last result as
    // its base.
    QPalette inherited() const {
        const QWidget* parent = box_->parentWidget();
        return parent != nullptr ? parent->palette() : QApplication::palette(box_);
    }

    // A palette of the base alone, so that every other role goes on following the window's.
    void apply() {
        // setPalette sends the box a PaletteChange, which would come back here through the filter
        // and recurse.
        if (applying_) {
            return;
        }
        applying_ = true;
        QPalette own;
        own.setColor(QPalette::Base, rule_(inherited()));
        box_->setPalette(own);
        applying_ = false;
    }

    QWidget* box_;
    GroundRule rule_;
    bool applying_ = false;
};

} // namespace

void keepGround(QWidget* box, GroundRule rule) {
    // Direct children only, so a keeper belonging to a widget nested in the box is not taken for
    // this one's.
    auto* keeper = box->findChild<GroundKeeper*>(QString(), Qt::FindDirectChildrenOnly);
    if (keeper == nullptr) {
        keeper = new GroundKeeper(box);
    }
    keeper->setRule(std::move(rule));
}

void keepGround(QWidget* box, QPalette::ColorRole role) {
    keepGround(box, [role](const QPalette& inherited) { return inherited.color(role); });
}

} // namespace quantera

#include "box_ground.moc"

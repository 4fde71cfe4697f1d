#include "controls/number_alignment.h"

#include <QEvent>
#include <QLineEdit>

namespace {

void align(QLineEdit& box) {
    // Absolute: Qt would otherwise mirror the alignment by the direction of the text, which for
    // digits is always left to right.
    box.setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                     (box.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
}

class DirectionWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange)
            align(*static_cast<QLineEdit*>(watched));
        return false;
    }
};

} // namespace

void AlignNumbersToReadingStart(QLineEdit& box) {
    box.installEventFilter(new DirectionWatch(&box));
    align(box);
}

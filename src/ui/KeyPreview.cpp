#include "ui/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace pw {

KeyPreview::KeyPreview(QWidget& window, Handlers handlers)
    : QObject(&window), window_(window), handlers_(std::move(handlers))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeyPreview::isFirstDelivery(QObject* watched) const
{
    // A key that the control ignores travels on to its parents, and an application filter sees
    // each of those deliveries: only the first one, to the focus widget, counts.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_)
        return false;
    QWidget* focus = QApplication::focusWidget();
    return focus ? widget == focus : widget == &window_;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !isFirstDelivery(watched))
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (type == QEvent::KeyRelease) {
        if (!key->isAutoRepeat() && handlers_.keyUp)
            handlers_.keyUp(key->key(), key->modifiers());
        return false;
    }

    if (key->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
        if (handlers_.insertKey)
            handlers_.insertKey();
        return false;
    }

    // Alt and Ctrl combinations are commands, not typed characters; Enter carries "\r".
    const bool command = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString text = key->text();
    if (!command && text.size() == 1 && handlers_.keyPress)
        handlers_.keyPress(text.front());
    return false;
}

} // namespace pw

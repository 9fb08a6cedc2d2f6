// SPDX-License-Identifier: MIT
// Every caption of the main window fits its fixed width in the face that this system gives
// (Segoe UI on Windows, Carlito elsewhere, whatever wine offers under wine); the tightest
// margin is logged, so a run on another system shows how close it comes.
#include "ui/help.h"
#include "ui/resistors.h"

#include "boxanswerer.h"
#include "openedwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

struct Caption
{
    QString name;
    QString text;
    int needed;
    int available;
};

int Advance(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// What each kind of control needs around its text, as its style computes it.
QList<Caption> Captions(const QWidget* window)
{
    QList<Caption> captions;
    for (const auto* label : window->findChildren<QLabel*>())
        captions.append({ label->objectName(), label->text(), Advance(label, label->text()),
            label->contentsRect().width() });
    for (const auto* radio : window->findChildren<QRadioButton*>())
        captions.append(
            { radio->objectName(), radio->text(), radio->sizeHint().width(), radio->width() });
    for (const auto* button : window->findChildren<QPushButton*>()) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        captions.append({ button->objectName(), button->text(),
            Advance(button, button->text()) + 2 * margin, button->width() });
    }
    // A drop-down draws its current item into its edit field, clipped there.
    for (const auto* box : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        const int field
            = box->style()
                  ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                  .width();
        for (int i = 0; i < box->count(); ++i)
            captions.append(
                { box->objectName(), box->itemText(i), Advance(box, box->itemText(i)), field });
    }
    return captions;
}

} // namespace

class CaptionsFitTest : public QObject
{
    Q_OBJECT

private:
    static void checkFits(const QWidget* window)
    {
        const QList<Caption> captions = Captions(window);
        QVERIFY(!captions.isEmpty());
        const Caption* tightest = &captions.front();
        for (const Caption& caption : captions) {
            if (caption.available - caption.needed < tightest->available - tightest->needed)
                tightest = &caption;
            QVERIFY2(caption.needed <= caption.available,
                qPrintable(QStringLiteral("%1 \"%2\" needs %3 px of %4")
                               .arg(caption.name, caption.text)
                               .arg(caption.needed)
                               .arg(caption.available)));
        }
        qInfo("face %s at scale %g: tightest %s \"%s\", %d px of %d",
            qPrintable(window->font().family()), window->devicePixelRatioF(),
            qPrintable(tightest->name), qPrintable(tightest->text), tightest->needed,
            tightest->available);
    }

private Q_SLOTS:
    void mainWindowCaptionsFit()
    {
        OpenedWindow opened;
        QVERIFY(QTest::qWaitForWindowExposed(opened.window.get()));
        checkFits(opened.window.get());
    }
    // A caption grown to its text stops short of the next control, at the size it was given.
    void grownCaptionsCoverNothing()
    {
        OpenedWindow opened;
        const QWidget* client = opened.widget("client");
        const QList<QWidget*> controls = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QStringList sizes;
        for (const QWidget* caption : controls) {
            if (!qobject_cast<const QLabel*>(caption) && !qobject_cast<const QRadioButton*>(caption)
                && !qobject_cast<const QComboBox*>(caption))
                continue;
            QVERIFY2(
                client->rect().contains(caption->geometry()), qPrintable(caption->objectName()));
            for (const QWidget* other : controls)
                QVERIFY2(other == caption || !other->geometry().intersects(caption->geometry()),
                    qPrintable(
                        caption->objectName() + QStringLiteral(" covers ") + other->objectName()));
            sizes << QStringLiteral("%1 %2 px wide, text %3 px")
                         .arg(caption->objectName())
                         .arg(caption->width())
                         .arg(caption->font().pixelSize());
        }
        qInfo("%s", qPrintable(sizes.join(QStringLiteral("; "))));
    }
    void helpWindowCaptionsFit()
    {
        TfHelp help;
        checkFits(&help);
    }
};

int main(int argc, char* argv[])
{
    return RunUiTest<CaptionsFitTest>(argc, argv);
}

#include "captionsfit_test.moc"

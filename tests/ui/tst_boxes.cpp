// The real message and input boxes of the program, driven offscreen: a test
// looks at each box from a timer while it is up, then answers it.

#include "ui/design.h"
#include "ui/qtplatform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace quillory::ui;

namespace {

// Runs `look` on the box once it is up, from inside its own event loop.
void whileUp(std::function<void(QDialog&)> look) {
    QTimer::singleShot(0, [look] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY2(box, "no box came up");
        look(*box);
    });
}

// Escape pressed where the box's focus is, as the pupil presses it.
void pressEscape(QDialog& box) {
    QWidget* focus = box.focusWidget() ? box.focusWidget() : &box;
    QTest::keyClick(focus, Qt::Key_Escape);
}

// The window's close button, as the window system sends it.
void closeWindow(QDialog& box) {
    QCloseEvent close;
    QCoreApplication::sendEvent(box.windowHandle(), &close);
}

}  // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aYesNoBoxWaitsForAnAnswer_data();
    void aYesNoBoxWaitsForAnAnswer();
    void anOkBoxClosesWithEscape();
    void markupInAMessageIsShownAsWritten();
    void theInputBoxIsReadableAndShowsItsPromptOnOneLine();
};

void TestBoxes::aYesNoBoxWaitsForAnAnswer_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("then Yes") << true;
    QTest::newRow("then No") << false;
}

// Closing "Do you want to save?" or pressing Escape counted as No, and the
// program ended with the record unsaved.
void TestBoxes::aYesNoBoxWaitsForAnAnswer() {
    QFETCH(bool, yes);
    QtPlatform platform;
    bool upAfterEscape = false, upAfterClose = false;
    whileUp([&](QDialog& box) {
        pressEscape(box);
        upAfterEscape = box.isVisible() && box.result() == 0;
        closeWindow(box);
        upAfterClose = box.isVisible() && box.result() == 0;
        auto& message = static_cast<QMessageBox&>(box);
        QTest::mouseClick(message.button(yes ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    const int answer = platform.messageBox(QStringLiteral("Do you want to save?"), Buttons::YesNo, Icon::None, {});
    QVERIFY(upAfterEscape);
    QVERIFY(upAfterClose);
    QCOMPARE(answer, yes ? vbYes : vbNo);
}

void TestBoxes::anOkBoxClosesWithEscape() {
    QtPlatform platform;
    whileUp([](QDialog& box) { pressEscape(box); });
    QCOMPARE(platform.messageBox(QStringLiteral("Invalid filename"), Buttons::OK, Icon::None, {}), vbOK);
}

// A player's name in a message was read as markup (and markup can name images to load).
void TestBoxes::markupInAMessageIsShownAsWritten() {
    const QString text = QStringLiteral("<b>Ann</b> <img src=\"/etc/x.png\"> has won!");
    QtPlatform platform;
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    whileUp([&](QDialog& box) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            format = label->textFormat();
            shown = label->text();
        }
        static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
    });
    platform.messageBox(text, Buttons::OK, Icon::None, {});
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);
}

// The name box was about 190 pixels wide, in the system's small font.
void TestBoxes::theInputBoxIsReadableAndShowsItsPromptOnOneLine() {
    const QString prompt = QStringLiteral("Player 1 please enter your name (maximum 8 letters). <i>");
    QtPlatform platform;
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QFont labelFont, editFont;
    int labelWidth = 0, editWidth = 0, oneLine = 0;
    whileUp([&](QDialog& box) {
        auto* label = box.findChild<QLabel*>();
        auto* edit = box.findChild<QLineEdit*>();
        if (!label || !edit) {
            box.reject();
            return;
        }
        format = label->textFormat();
        shown = label->text();
        labelFont = label->font();
        editFont = edit->font();
        labelWidth = label->width();
        editWidth = edit->width();
        oneLine = label->fontMetrics().horizontalAdvance(prompt);
        QTest::keyClicks(edit, QStringLiteral("Ann"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(platform.inputBox(prompt, {}), QStringLiteral("Ann"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, prompt);
    QCOMPARE(labelFont.family(), FormDesign().fontStyle.family);
    QCOMPARE(editFont.family(), FormDesign().fontStyle.family);
    QVERIFY(labelFont.pixelSize() >= 16);
    QVERIFY(labelWidth >= oneLine);
    QVERIFY(editWidth >= oneLine);
}

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"

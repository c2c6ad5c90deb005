#pragma once
// Shared fixture of the segment calculator window tests: the windows known by name as in the program,
// a data folder of the test's own for the fixed files, and helpers that enter segments as a user does.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStringList>
#include <QTest>
#include <initializer_list>

#include "app/form0.h"
#include "app/register.h"
#include "fixture.h"
#include "platform/textfile.h"
#include "rainwater/form10.h"
#include "rainwater/form13.h"
#include "rainwater/form14.h"
#include "rainwater/form15.h"
#include "rainwater/register.h"
#include "stormdb/form29.h"
#include "stormdb/register.h"
#include "worked_example.h"

namespace rainwater::testing {

using testing_support::click;
using testing_support::itemsOf;
using testing_support::pick;
using testing_support::pressEnter;
using testing_support::pressEsc;
using testing_support::processEvents;
using testing_support::retype;
using testing_support::typeInto;

struct Segment {
    const char* length;
    const char* area;
    const char* runoff;
};

class SegmentWindowTest : public testing_support::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The fixed files go to a data folder of this test alone, so that tests run side by side.
        appName_ = QCoreApplication::applicationName();
        static int counter = 0;
        QCoreApplication::setApplicationName(
            QStringLiteral("%1-%2-%3").arg(appName_).arg(QCoreApplication::applicationPid()).arg(++counter));
        QDir(textfile::dataFolder()).removeRecursively();
        app::registerForms();
        stormdb::registerForms();
        registerSegmentForms();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QDir(textfile::dataFolder()).removeRecursively();
        QCoreApplication::setApplicationName(appName_);
    }

    app::Form0& mainWindow() { return forms::get<app::Form0>(); }
    stormdb::Form29& service() { return forms::get<stormdb::Form29>(); }
    Form14& data() { return forms::get<Form14>(); }
    Form15& table() { return forms::get<Form15>(); }

    // The segment calculator as the mode switch leaves it: loaded, shown, the main window hidden.
    form13& open() {
        mainWindow().hide();
        form13& f = forms::get<form13>();
        f.Option4.setValue(true);
        f.show();
        return f;
    }

    // Types the segments into the segment data window's entry row and adds each one.
    void enter(form13& f, std::initializer_list<Segment> segments) {
        click(f.Command3);
        Form14& d = data();
        for (const Segment& s : segments) {
            retype(d.Text1, QString::fromLatin1(s.length));
            retype(d.Text2, QString::fromLatin1(s.area));
            retype(d.Text3, QString::fromLatin1(s.runoff));
            click(d.Command1);
        }
    }

    // Writes a file of the given lines ending in CR LF and returns its path.
    QString writeFile(const QString& name, const QStringList& lines) {
        const QString path = QDir(textfile::dataFolder()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (const QString& line : lines) file.write(line.toUtf8() + "\r\n");
        return path;
    }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The lines of a file written in the Chinese code page with CR LF (the last line break removed).
    static QStringList linesOf(const QString& path) {
        QStringList lines = textfile::decodeText(bytesOf(path)).split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    static QString backupPath() { return textfile::dataPath(QStringLiteral("c:\\storm_in_temp.txt")); }
    static QString reportPath() { return textfile::dataPath(QStringLiteral("c:\\storm_out_temp.txt")); }

    // The texts of a result row as the table's cells show them (the row must be on the page shown).
    QStringList shownRow(int row) {
        QStringList out;
        for (int c = 0; c < kColumnCount; ++c) {
            ui::TextBox* box = table().cellBox(row, static_cast<Column>(c));
            out << (box ? box->text() : QStringLiteral("<not shown>"));
        }
        return out;
    }

  private:
    QString appName_;
};

// The worked example's segments, and its rows as the result table shows them.
inline constexpr std::initializer_list<Segment> kExample = {
    {kExampleSegments[0][0], kExampleSegments[0][1], kExampleSegments[0][2]},
    {kExampleSegments[1][0], kExampleSegments[1][1], kExampleSegments[1][2]},
    {kExampleSegments[2][0], kExampleSegments[2][1], kExampleSegments[2][2]},
    {kExampleSegments[3][0], kExampleSegments[3][1], kExampleSegments[3][2]},
    {kExampleSegments[4][0], kExampleSegments[4][1], kExampleSegments[4][2]},
};

inline QStringList rowTexts(const ExampleRow& row) {
    QStringList out;
    for (const char* text : row) out << QString::fromUtf8(text);
    return out;
}

inline const QList<QStringList> kExampleRows = {rowTexts(kExampleResults[0]), rowTexts(kExampleResults[1]),
                                                rowTexts(kExampleResults[2]), rowTexts(kExampleResults[3]),
                                                rowTexts(kExampleResults[4])};

}  // namespace rainwater::testing

#pragma once
// Shared fixture of Kelvora V2's segment data window tests: the window with the segment calculator whose
// default runoff coefficient it reads, a data folder of the test's own, and helpers that enter segments.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "edition2/form14.h"
#include "edition2_test.h"
#include "platform/textfile.h"
#include "rainwater/form13.h"

namespace edition2::testing {

using testing_support::click;
using testing_support::pressEnter;
using testing_support::processEvents;
using testing_support::retype;
using testing_support::typeInto;

struct Entered {
    const char* id;
    const char* length;
    const char* area;
    const char* runoff;
};

class SegmentListsTest : public Edition2Test {
  protected:
    void SetUp() override {
        Edition2Test::SetUp();
        appName_ = QCoreApplication::applicationName();
        static int counter = 0;
        QCoreApplication::setApplicationName(QStringLiteral("%1-%2-e2-%3")
                                                 .arg(appName_)
                                                 .arg(QCoreApplication::applicationPid())
                                                 .arg(++counter));
        QDir(textfile::dataFolder()).removeRecursively();
    }
    void TearDown() override {
        Edition2Test::TearDown();
        QDir(textfile::dataFolder()).removeRecursively();
        QCoreApplication::setApplicationName(appName_);
    }

    Form14& data() { return forms::get<Form14>(); }

    // Types a segment into the entry boxes as a user does and presses Enter.
    void add(const Entered& s) {
        Form14& d = data();
        // Chinese ids come in through a paste (the key helpers type ASCII only).
        const QString id = QString::fromUtf8(s.id);
        bool ascii = true;
        for (QChar c : id) ascii = ascii && c.unicode() < 128;
        if (ascii)
            retype(d.Text0, id);
        else
            testing_support::paste(d.Text0, id);
        retype(d.Text1, QString::fromUtf8(s.length));
        retype(d.Text2, QString::fromUtf8(s.area));
        retype(d.Text3, QString::fromUtf8(s.runoff));
        pressEnter(d.Text3);
    }
    void add(std::initializer_list<Entered> segments) {
        for (const Entered& s : segments) add(s);
    }
    // The entries of list k, in order.
    QStringList listEntries(int k) {
        QStringList out;
        const SegmentList& l = *data().List1[static_cast<std::size_t>(k)];
        for (int i = 0; i < l.listCount(); ++i) out << l.list(i);
        return out;
    }
    QList<int> selections() {
        QList<int> out;
        for (const SegmentList* l : data().List1) out << l->listIndex();
        return out;
    }

    QString pathIn(const QString& name) { return QDir(textfile::dataFolder()).filePath(name); }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString writeBytes(const QString& name, const QByteArray& bytes) {
        const QString path = pathIn(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

  private:
    QString appName_;
};

}  // namespace edition2::testing

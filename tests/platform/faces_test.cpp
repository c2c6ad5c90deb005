// Faces the windows name and the menu bar's overflow icon: what the look gives them without loading
// further font files or picture plugins.
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QMenuBar>
#include <QProcess>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <fstream>
#include <set>
#include <string>

#include "fixture.h"
#include "platform/controls.h"
#include "platform/look.h"

namespace {
using namespace testing_support;

// The faces that draw the text in this font, as the text layout picks them.
std::set<QString> facesDrawing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<QString> faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName() + QLatin1Char('/') + run.rawFont().styleName());
    return faces;
}

// A face a window names that the desktop lacks is drawn by installed faces only: its Latin face, and the
// window font for Chinese, never another face found by a fallback search.
TEST(Faces, DesignedFacesDrawWithTheirStandInsAndTheWindowFont) {
    const QStringList installed = QFontDatabase::families();
    const QString window = QString::fromLatin1(ui::kDefaultFontFamily);
    for (const char* designed : {"宋体", "SimSun", "Times New Roman", "华文彩云", "隶书"}) {
        SCOPED_TRACE(designed);
        const QStringList faces = ui::installedFaces(QString::fromUtf8(designed));
        ASSERT_FALSE(faces.isEmpty());
        for (const QString& f : faces) EXPECT_TRUE(installed.contains(f)) << f.toStdString();
        EXPECT_EQ(faces.back(), window);

        QLabel label;
        ui::setFont(&label, QString::fromUtf8(designed), 10.5);
        for (const QString& face :
             facesDrawing(label.font(), QStringLiteral("联系 QQ 12345 版本：3.00测试版"))) {
            const QString family = face.section(QLatin1Char('/'), 0, 0);
            EXPECT_TRUE(family.compare(faces.front(), Qt::CaseInsensitive) == 0 ||
                        family.compare(window, Qt::CaseInsensitive) == 0)
                << face.toStdString();
        }
    }
    EXPECT_EQ(ui::installedFaces(window), QStringList{window});
}

bool imagePluginLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/imageformats/") != std::string::npos) return true;
    return false;
}

// The menu bar's overflow button has its icon, drawn without reading a picture file: making a menu bar
// loads no image plugin. When an earlier test of this process has loaded one already, the check runs in
// a fresh process of this program.
TEST(Faces, MenuBarOverflowIconLoadsNoImagePlugin) {
    if (imagePluginLoaded() && qEnvironmentVariableIsEmpty("KELVORA_FRESH_PROCESS")) {
        QProcess fresh;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KELVORA_FRESH_PROCESS"), QStringLiteral("1"));
        fresh.setProcessEnvironment(env);
        fresh.setProcessChannelMode(QProcess::MergedChannels);
        fresh.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=Faces.MenuBarOverflowIconLoadsNoImagePlugin")});
        ASSERT_TRUE(fresh.waitForFinished(60000));
        EXPECT_EQ(fresh.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(fresh.exitCode(), 0) << fresh.readAll().toStdString();
        return;
    }
    ASSERT_FALSE(imagePluginLoaded()) << "an image plugin was loaded before the menu bar was made";
    QMenuBar bar;
    EXPECT_FALSE(bar.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
    EXPECT_FALSE(imagePluginLoaded());
}

}  // namespace

// The mono and multi scope editors as the user sees them, in English and in French.
#include "dashboards/tests/board_fixture.h"
#include "scopes/mono_scope_editor.h"
#include "scopes/multi_scope_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTranslator>
#include <cstdlib>

namespace boardtest {
namespace {

// Draws the mono and the multi scope editor over a prepared definition and saves a picture of
// each, once per language. The bool parameter chooses French: SetUp then loads and installs the
// translator before the dialogs are built, so that they take up the translated texts, and TearDown
// removes it after the base fixture's own teardown. The test checks that the pictures were
// written, not what they show.
class ScopeEditorGallery : public BoardFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            const char* bin = std::getenv("CORVANE_BIN_DIR");
            ASSERT_TRUE(
                french.load(QString::fromLocal8Bit(bin ? bin : ".") + QStringLiteral("/CorvaneFRA.qm")));
            QCoreApplication::installTranslator(&french);
        }
        host.createGraph = false;
        BoardFixture::SetUp();
        Connect();
    }
    void TearDown() override {
        BoardFixture::TearDown();
        QCoreApplication::removeTranslator(&french);
    }
    // The events of show() are processed before the grab, so that the editor is laid out. French
    // pictures get a suffix, as in mono-scope-editor-fr.png, so the two runs do not overwrite each
    // other.
    void Look(QWidget& editor, const QString& name) {
        editor.show();
        QCoreApplication::processEvents();
        QDir().mkpath(QStringLiteral(GALLERY_DIR));
        const QString suffix = GetParam() ? QStringLiteral("-fr") : QString();
        EXPECT_TRUE(editor.grab().toImage().save(QStringLiteral(GALLERY_DIR "/") + name + suffix + ".png"));
    }
    QTranslator french;
};

TEST_P(ScopeEditorGallery, TheMonoAndTheMultiScopeEditor) {
    DEVBOARD scope;
    scope.type = GaugeType::MonoScope;
    scope.names = {QStringLiteral("Scope_1")};
    scope.units = {QStringLiteral("rpm")};
    scope.variables = {"ENGINE_RPMMES_0", "TEMP_ENGINE_0"};
    scope.titles = {QString(), QString()};
    scope.lowValues = {0, 233};
    scope.highValues = {6500, 400};
    scope.colourCodes = {12, 9};
    scope.firstCount = 10;
    scope.secondCount = 11;
    CCorvScnmodDialog mono(Board(), scope, SelectCurveColour, nullptr);
    Look(mono, QStringLiteral("mono-scope-editor"));
    scope.type = GaugeType::StackedScope;
    CCorvScsmodDialog multi(Board(), scope, SelectCurveColour, nullptr);
    Look(multi, QStringLiteral("multi-scope-editor"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ScopeEditorGallery, ::testing::Bool());

}  // namespace
}  // namespace boardtest

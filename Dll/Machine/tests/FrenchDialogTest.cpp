// In French the libraries' windows speak their satellites' texts, and every text is shown whole.
#include <QTemporaryDir>

#include "LibraryHarness.h"
#include "Tests/support/clipped_texts.h"

namespace {

/// A library answering a French program, with its shipped satellite; English again afterwards,
/// since the module stays loaded for the tests that follow.
class French : public LibraryTest {
protected:
    // The language is set before the handshake, because the handshake is where the library meets
    // it: the second word of its answer must come back as 1036 before a window opens.
    French(const char* file, const char* suffix) : LibraryTest(file, suffix) {
        host.hostLanguage = 1036;
        EXPECT_EQ(library.Handshake(kSlot).second, 1036);
    }
    // This body runs before the base destructor, while host and library still exist. The second
    // handshake on the same slot hands 1033 back to the module.
    ~French() override {
        host.hostLanguage = 1033;
        library.Handshake(kSlot);
    }
};

class FrenchRecording : public French {
protected:
    // ENGINE_RPM carries userFlag 1 because a recording with no flagged item ends at once and
    // would open no recording window.
    FrenchRecording() : French("CorvRda", "RDA") {
        host.tunewareOpen = true;
        host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001");
        host.Scalar("ENGINE_RPM", 0x10001, 3000).userFlag = 1;
    }
};

TEST_F(FrenchRecording, TheSelectionRateAndRecordingWindowsShowTheirFrenchTextsWhole) {
    QStringList selection, rates, recording, clipped;
    // The texts are copied out while the dialog is open. The script clicks nothing, so RunModal
    // answers Rejected.
    prompts.dialogs.push_back([&](QDialog& d) {
        selection = WindowTexts(d);
        clipped << ClippedTexts(d);
    });
    Start("CHXRDA", "ChxSup");
    DeliverEnds();

    QTemporaryDir dir;
    host.tunewareFolder = dir.path().toStdString();
    prompts.dialogs.push_back([&](QDialog& d) {
        rates = WindowTexts(d);
        clipped << ClippedTexts(d);
        Click(d, "period100");
        Click(d, "ok");
    });
    prompts.files = {dir.filePath("run.CrvRda")};
    Start("ENRRDA", "RdaSup");
    // The recording window does not go through RunModal, so it is looked up among the visible
    // top-level windows instead of being scripted.
    QWidget* window = Window("CCorvRdaInfoDialog");
    ASSERT_NE(window, nullptr);
    recording = WindowTexts(*window);
    clipped << ClippedTexts(*window);
    Click(*window, "stop");
    FlushDeletes();

    // The lists are compared after all three windows have closed. A failure prints the collected
    // texts, so a changed translation can be read directly.
    EXPECT_TRUE(selection.contains("Tout désélectionner")) << selection.join('|').toStdString();
    EXPECT_TRUE(selection.contains("Cliquez sur une donnée pour la sélectionner ou la désélectionner"));
    EXPECT_TRUE(rates.contains("0.1 Hz (1 échantillon / 10 secondes)")) << rates.join('|').toStdString();
    EXPECT_TRUE(rates.contains("Choix de la fréquence d'enregistrement"));
    EXPECT_TRUE(recording.contains("Fréquence d'enregistrement (Hz)")) << recording.join('|').toStdString();
    EXPECT_TRUE(recording.contains("Arrêter"));
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('|').toStdString();
}

class FrenchDomain : public French {
protected:
    FrenchDomain() : French("CorvDom", "DOM") { host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001"); }
};

TEST_F(FrenchDomain, TheEditDialogHasItsFrenchCaptionAndNothingClipped) {
    QStringList texts, clipped;
    prompts.dialogs.push_back([&](QDialog& d) {
        texts = WindowTexts(d);
        clipped = ClippedTexts(d);
    });
    Start("SISDOM", "DomSup");
    DeliverEnds();
    // Stops here when the dialog script did not run, since first() on an empty list is not
    // allowed.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.first().startsWith("EDITION DU DOMAINE MACHINE")) << texts.first().toStdString();
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join('|').toStdString();
}

}  // namespace

// CorvDom: editing and writing a machine's domain.
#include "Interfaces/ActionRequests.h"
#include "LibraryHarness.h"

namespace {

class Domain : public LibraryTest {
protected:
    Domain() : LibraryTest("CorvDom", "DOM") { host.Text("VSYS_DOMAINE", "DEMO:SIM4:0000000001"); }

    /// Types the text and presses OK; answers whether the dialog accepted it.
    void EditAs(const QString& text, bool* accepted = nullptr) {
        prompts.dialogs.push_back([text, accepted](QDialog& d) {
            SetEditText(d, "edit", text);
            Click(d, "ok");
            if (accepted) *accepted = d.result() == QDialog::Accepted;
            if (d.result() != QDialog::Accepted) d.reject();
        });
    }
};

TEST_F(Domain, TheTextRuleWantsTenDigitsAfterTheLastColon) {
    const std::pair<const char*, bool> rows[] = {
        {"PUMP:0123456789", true},  {":0123456789", true},      {"A:B:0123456789", true},
        {"PUMP:012345678", false},  {"PUMP:01234567890", false}, {"PUMP:01234X6789", false},
        {"0123456789", false},      {"", false},
    };
    for (const auto& [text, valid] : rows) {
        prompts.shown.clear();
        bool accepted = false;
        EditAs(text, &accepted);
        Start("SISDOM", "DomSup");
        EXPECT_EQ(accepted, valid) << text;
        if (!valid) {
            EXPECT_EQ(prompts.shown,
                      QStringList{"SIM4\nEdition error\nA Domaine must have a machine and a 10 digits serial number"})
                << text;
        }
        NewMachine();
    }
}

TEST_F(Domain, WritesTheNewDomainLockedAndUnlocksAtTheEnd) {
    EditAs("DEMO:SIM4:0000000002");
    Start("SISDOM", "DomSup");
    EXPECT_EQ(host.TextOf("VSYS_DOMAINE"), "DEMO:SIM4:0000000002");
    EXPECT_EQ(host.transfers, (std::vector<std::pair<std::string, int32_t>>{{"VSYS_DOMAINE", -1}}));
    EXPECT_TRUE(host.locked);
    EXPECT_TRUE(host.ended.empty());

    Event("CON", "DomSup");  // the machine comes back with the domain just written: no exchange
    Event("FEM", "VSYS_DOMAINE");
    EXPECT_EQ(host.ended, std::vector<std::string>{"DomSup"});
    EXPECT_TRUE(host.locked) << "the unlock waits for the deferred end";
    DeliverEnds();
    EXPECT_EQ(host.lockValues, (std::vector<int32_t>{1, 0}));
    EXPECT_FALSE(host.locked);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Domain, ABlankAnsweredNoIsJudgedWithItsBlank) {
    prompts.answers = {Answer::No};
    bool accepted = true;
    EditAs("PUMP: 0123456789", &accepted);
    Start("SISDOM", "DomSup");
    EXPECT_FALSE(accepted);
    EXPECT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0],
              "Some spaces have been found in the edited machine Domain\nDo you want to correct it ?");
}

TEST_F(Domain, AnotherDomainAfterReconnectionEndsTheAction) {
    EditAs("DEMO:SIM4:0000000002");
    Start("SISDOM", "DomSup");
    host.SetText("VSYS_DOMAINE", "DEMO:SIM9:0000000007");
    Event("CON", "DomSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nMachine exchanged during Domain update\nAction aborted"});
    EXPECT_EQ(host.ended, std::vector<std::string>{"DomSup"});
}

TEST_F(Domain, ASecondStartWhileEditingChangesNothing) {
    size_t callsInside = 0;
    prompts.dialogs.push_back([&](QDialog& d) {
        const size_t before = host.calls.size();
        library.Call("SISDOM", kSlot, "DomSup");
        callsInside = host.calls.size() - before;
        d.reject();
    });
    Start("SISDOM", "DomSup");
    EXPECT_EQ(callsInside, 0u);
    EXPECT_TRUE(prompts.shown.isEmpty());
}

TEST_F(Domain, LosingTheConnectionInTheDialogCancelsIt) {
    prompts.dialogs.push_back([&](QDialog&) { Event("DEC", "DomSup"); });
    Start("SISDOM", "DomSup");
    EXPECT_EQ(prompts.shown, QStringList{"SIM4\nMachine connection switched off\nDomain update aborted"});
    EXPECT_EQ(host.ended, std::vector<std::string>{"DomSup"});
    EXPECT_TRUE(host.TextOf("VSYS_DOMAINE") == "DEMO:SIM4:0000000001");
    DeliverEnds();
    EXPECT_FALSE(host.locked);
}

TEST_F(Domain, ATuneWareOpenRefusesTheEditBeforeLocking) {
    host.tunewareOpen = true;
    Start("SISDOM", "DomSup");
    EXPECT_EQ(prompts.shown,
              QStringList{"SIM4\nA Tuneware is already opened for this machine, you first ought to close this Tuneware"});
    EXPECT_TRUE(host.lockValues.empty());
}

}  // namespace

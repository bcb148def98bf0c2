// The document as ACTIONDLL serves it: the user's possessor from the profile, the program's facts,
// the end of an action posted to the main window, and several documents alive at once.
#include "Interfaces/ActionRequests.h"
#include "Platform/PostedMessages.h"
#include "Platform/Profile.h"
#include "Platform/Prompts.h"
#include "machine/action_dll.h"
#include "shell/document.h"
#include "shell/frame_messages.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include <gtest/gtest.h>

namespace {

class StartupFiles {
public:
    StartupFiles() {
        for (const char* name : {"Corvane.CrvSys", "Corvane.CrvCrm", "Halver.CrvMpu", "Corvane.CrvWeb"})
            QFile::copy(QStringLiteral(CORVANE_DATA_DIR "/") + name, dir.filePath(name));
    }
    QString Path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

std::string AskText(uint32_t slot, uint32_t code, int32_t* result = nullptr) {
    ValueBuffer buffer{0, nullptr};
    const int32_t r = ServeActionCall(slot, code, "", &buffer);
    if (result != nullptr) *result = r;
    std::string text =
        r == ACT_DONE && buffer.size > 0 ? std::string(static_cast<const char*>(buffer.data)) : "";
    CorvValueFree(buffer.data);
    return text;
}

int32_t AskInt(uint32_t slot, uint32_t code) {
    ValueBuffer buffer{0, nullptr};
    EXPECT_EQ(ServeActionCall(slot, code, "", &buffer), ACT_DONE) << std::hex << code;
    int32_t value = 0;
    if (buffer.size == VALUEBUFFER_INT) std::memcpy(&value, buffer.data, sizeof value);
    CorvValueFree(buffer.data);
    return value;
}

}  // namespace

TEST(DocumentAsActionProgram, ServesItsMachinesWithTheProgramsFactsAndTheUsersPossessor) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    Profile::SetString("Settings", "Possessor", QString::fromUtf8("ACME \u00e9quipe"));
    StartupFiles files;
    {
        CCorvDoc doc(files.Path());
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_EQ(doc.AddMachine(0), 1) << prompts.shown.join("|").toStdString();
        EXPECT_EQ(AskText(0, REQ_USER_POSSESSOR), "ACME \xE9quipe") << "narrow text is Windows-1252";
        EXPECT_EQ(AskInt(0, REQ_HOST_VERSION), 0x00050000);
        EXPECT_EQ(AskInt(0, REQ_OS_CODE), 5);
        EXPECT_EQ(AskText(0, REQ_SYSTEM_FILE_NAME), "Corvane.CrvSys");
        EXPECT_EQ(AskText(0, REQ_START_FOLDER), files.Path().toStdString());
        int32_t result = -7;
        AskText(5, REQ_MACHINE_NAME, &result);
        EXPECT_EQ(result, ACT_DONE) << "an empty slot answers 0";
    }
    Profile::Remove("Settings", "Possessor");
    int32_t result = 0;
    AskText(0, REQ_MACHINE_NAME, &result);
    EXPECT_EQ(result, ACT_UNKNOWN_REQUEST) << "no document: -1";
}

TEST(DocumentAsActionProgram, TheLatestDocumentAliveIsServed) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    StartupFiles files;
    auto first = std::make_unique<CCorvDoc>(files.Path());
    ASSERT_TRUE(first->OnNewDocument());
    ASSERT_EQ(first->AddMachine(0), 1);
    auto second = std::make_unique<CCorvDoc>(files.Path());
    int32_t result = 0;
    AskText(0, REQ_MACHINE_NAME, &result);
    EXPECT_EQ(result, ACT_DONE);
    EXPECT_EQ(AskText(0, REQ_MACHINE_NAME), "") << "the second document has no machine yet";
    first.reset();  // out of order: the second stays served
    AskText(0, REQ_MACHINE_NAME, &result);
    EXPECT_EQ(result, ACT_DONE);
    second.reset();
    AskText(0, REQ_MACHINE_NAME, &result);
    EXPECT_EQ(result, ACT_UNKNOWN_REQUEST);
}

TEST(DocumentAsActionProgram, TheEndOfAnActionIsPostedToTheMainWindow) {
    ScriptedPrompts prompts;
    ScriptedPrompts::Scope scope(prompts);
    StartupFiles files;
    CCorvDoc doc(files.Path());
    std::vector<PostedMessage> received;
    MessageReceiver queue([&](const PostedMessage& message) { received.push_back(message); });
    doc.Attach(nullptr, &queue, nullptr);
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.AddMachine(0), 1);
    CurrentActionProgram()->PostActionEnd(0, 4);
    EXPECT_TRUE(received.empty()) << "posted, not sent";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, UM_SUPERVISION);
    EXPECT_EQ(received[0].wParam, 0u);
    EXPECT_EQ(received[0].lParam, 4);
    doc.Attach(nullptr, nullptr, nullptr);
}

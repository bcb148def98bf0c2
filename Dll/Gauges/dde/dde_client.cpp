// The DDE client: data sets fed from DDE servers. One client per library with up to 5
// conversations of up to 16 items; each item parses the server's text into the last values of
// its set. A failed or lost link raises the feed failure (alarm kind 7) on every channel of the
// sets fed through it.

#include "core/errors.h"
#include "datasets/data_set.h"
#include "dde/dde_link.h"

#include <QFileInfo>
#include <QProcess>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace dk {
namespace {

constexpr int kConversations = 5;
constexpr int kItems = 16;
constexpr int kReceiveBuffer = 1024;
constexpr int kLaunchWaitMs = 500;
constexpr int kFirstDdeCode = 100;
constexpr int kTooManyConversations = 118;
constexpr int kTooManyItems = 119;
constexpr std::uint8_t kFeedFailureBit = AlarmBit(kFeedFailure);  // 0x40
const char kFailText[] = "FAIL";

// Transaction and callback codes of the DDE procedure's interface.
enum Transaction : unsigned {
    kAdviseStart = DK_XTYP_ADVSTART,
    kAdviseData = DK_XTYP_ADVDATA,
    kRequest = DK_XTYP_REQUEST,
    kDisconnect = DK_XTYP_DISCONNECT,
    kUnregister = DK_XTYP_UNREGISTER
};
constexpr unsigned kText = DK_CF_TEXT;  // the text clipboard format
constexpr uintptr_t kAcknowledged = DK_DDE_FACK;

/// A string handle: a service, topic or item name, compared without regard to case.
struct StringHandle {
    QByteArray text;
};

/// The data-set side of a feed: the set's feed record (owned by the set).
struct Feed {
    int update = 0;
    int setId = 0;
    std::uint64_t serial = 0;
};

struct Item {
    std::unique_ptr<StringHandle> name;
    int setId = 0;
    std::uint64_t serial = 0;
    int values = 0;  ///< how many numbers the first reply held
};

struct Conversation {
    std::unique_ptr<dde::Link> link;
    std::unique_ptr<StringHandle> service, topic;
    int uses = 0;
    std::array<std::unique_ptr<Item>, kItems> items;
};

struct Client {
    std::array<std::unique_ptr<Conversation>, kConversations> conversations;
};
std::unique_ptr<Client> g_client;

bool Same(const QByteArray& a, const QByteArray& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int IndexOf(const void* handle) {
    if (!g_client) {
        return -1;
    }
    for (int i = 0; i < kConversations; ++i) {
        if (g_client->conversations[static_cast<std::size_t>(i)].get() == handle && handle != nullptr) {
            return i;
        }
    }
    return -1;
}

DynDataSet* SetOf(const Item& item) {
    return FindDataSet(item.setId, item.serial);
}

void MarkFailed(DynDataSet& set, bool failed) {
    for (int c = 0; c < set.channels; ++c) {
        set.state[c] = failed ? static_cast<std::uint8_t>(set.state[c] | kFeedFailureBit)
                              : static_cast<std::uint8_t>(set.state[c] & ~kFeedFailureBit);
    }
}

void ReportDde(int error, const QByteArray& text) {
    if (error != 0) {
        rtReportError(kFirstDdeCode + (error - dde::kAdviseTimeout), kTextAfter, text.constData());
    }
}

// The numbers of a text, one after another through the tokenizer's separators; the text ends
// within what was received.
std::vector<float> Numbers(const QByteArray& received, int most) {
    const std::string text(received.constData(),
                           static_cast<std::size_t>(std::min<qsizetype>(received.size(), kReceiveBuffer)));
    std::vector<float> values;
    std::size_t at = 0;
    while (static_cast<int>(values.size()) < most) {
        const std::string token = CkNextToken(text, &at);
        if (token.empty()) {
            break;
        }
        values.push_back(static_cast<float>(std::strtod(token.c_str(), nullptr)));
    }
    return values;
}

// The arrival of an item's text: the set's values move on.
void Arrive(Item& item, const QByteArray& text) {
    DynDataSet* set = SetOf(item);
    if (set == nullptr) {
        return;
    }
    const std::vector<float> values = Numbers(text, std::min(set->channels, kMaxChannels));
    if (item.values > 1) {
        for (std::size_t c = 0; c < values.size(); ++c) {
            set->previous[c] = set->last[c];
            set->last[c] = values[c];
        }
    } else if (!values.empty()) {
        set->previous[0] = set->last[0];
        set->last[0] = values[0];
    }
    const auto* feed = static_cast<const Feed*>(set->dde);
    if (feed != nullptr && feed->update != 0) {
        WRUpdateData(item.setId, set->last, nullptr);
    }
}

void FailAll(Conversation& conversation) {
    for (auto& item : conversation.items) {
        if (item) {
            if (DynDataSet* set = SetOf(*item)) {
                MarkFailed(*set, true);
            }
        }
    }
}

// Ends a conversation whatever its use count: disconnected, its names and items freed.
void End(int index) {
    if (g_client) {
        g_client->conversations[static_cast<std::size_t>(index)].reset();
    }
}

void Release(int index) {
    Conversation* conversation =
        g_client ? g_client->conversations[static_cast<std::size_t>(index)].get() : nullptr;
    if (conversation != nullptr && --conversation->uses <= 0) {
        End(index);
    }
}

// Freeing a fed set drops its items and their use of the conversations.
void FreeFeed(void* record) {
    auto* feed = static_cast<Feed*>(record);
    for (int i = 0; g_client && i < kConversations; ++i) {
        Conversation* conversation = g_client->conversations[static_cast<std::size_t>(i)].get();
        if (conversation == nullptr) {
            continue;
        }
        int dropped = 0;
        for (auto& item : conversation->items) {
            if (item && item->setId == feed->setId && item->serial == feed->serial) {
                item.reset();
                ++dropped;
            }
        }
        while (dropped-- > 0 && g_client->conversations[static_cast<std::size_t>(i)]) {
            Release(i);
        }
    }
    delete feed;
}

DkDdeProc HostProc() {
    RTExtension* extension = Ext();
    return extension != nullptr ? extension->dde : nullptr;
}

void Watch(Conversation& conversation);

// A new conversation, launching the server by its command line when it does not answer.
std::unique_ptr<dde::Link> Open(const QString& service, const QByteArray& topic, const char* commandLine) {
    auto link = dde::Link::Connect(service, topic);
    if (link || commandLine == nullptr) {
        if (!link) {
            ReportDde(dde::LastError(), service.toLatin1());
        }
        return link;
    }
    // The command line is split into its arguments and started without a shell.
    const QStringList arguments = QProcess::splitCommand(QString::fromLocal8Bit(commandLine));
    if (arguments.isEmpty() || !QProcess::startDetached(arguments.front(), arguments.mid(1))) {
        ReportDde(dde::kNoConversation, commandLine);
        return nullptr;
    }
    CkWait(kLaunchWaitMs);
    link = dde::Link::Connect(service, topic);
    if (!link) {
        ReportDde(dde::LastError(), service.toLatin1());
    }
    return link;
}

void Watch(Conversation& conversation) {
    Conversation* raw = &conversation;
    raw->link->OnAdvise([raw](const QByteArray& item, const std::optional<QByteArray>& text) {
        StringHandle name{item};
        if (!text) {
            DdeCallback(kAdviseData, kText, raw, raw->topic.get(), &name, nullptr, 0, 0);
            return;
        }
        StringHandle data{*text};
        DdeCallback(kAdviseData, kText, raw, raw->topic.get(), &name, &data, 0, 0);
    });
    raw->link->OnClosed([raw] { DdeCallback(kDisconnect, 0, raw, nullptr, nullptr, nullptr, 0, 0); });
}

/// Every conversation is disconnected with the client; nothing when DDE never started.
void rtCloseDde(RTExtension& /*extension*/) {
    g_client.reset();
}
const bool kRegistered = [] {
    RegisterCleanupStep(&rtCloseDde);
    return true;
}();

}  // namespace
}  // namespace dk

using namespace dk;

extern "C" DK_API uintptr_t WRInitDde(void) {
    if (!g_client) {
        g_client = std::make_unique<Client>();
    }
    return reinterpret_cast<uintptr_t>(g_client.get());
}

extern "C" DK_API void* WRConnectDDE(int dataSet, const char* commandLine, const char* serviceName,
                                     const char* topicName, const char* itemName, int update) {
    DynDataSet* set = FindDataSet(dataSet);
    if (set == nullptr || WRInitDde() == 0) {
        return nullptr;
    }
    QString service = serviceName != nullptr ? QString::fromLatin1(serviceName) : QString();
    if (service.isEmpty() && commandLine != nullptr) {
        const QStringList arguments = QProcess::splitCommand(QString::fromLocal8Bit(commandLine));
        service = arguments.isEmpty() ? QString() : QFileInfo(arguments.front()).completeBaseName();
    }
    const QByteArray topic(topicName != nullptr ? topicName : "");
    const QByteArray item(itemName != nullptr ? itemName : "");
    auto failed = [set]() -> void* {
        MarkFailed(*set, true);
        return nullptr;
    };
    // A conversation on the same service and topic that still answers is shared.
    int index = -1;
    for (int i = 0; i < kConversations && index < 0; ++i) {
        const Conversation* c = g_client->conversations[static_cast<std::size_t>(i)].get();
        if (c != nullptr && Same(c->service->text, service.toLatin1()) && Same(c->topic->text, topic) &&
            c->link->Alive()) {
            index = i;
        }
    }
    if (index < 0) {
        for (int i = 0; i < kConversations && index < 0; ++i) {
            index = g_client->conversations[static_cast<std::size_t>(i)] ? -1 : i;
        }
        if (index < 0) {
            rtReportError(kTooManyConversations, kTextAfter, service.toLatin1().constData());
            return failed();
        }
        auto link = Open(service, topic, commandLine);
        if (!link) {
            return failed();
        }
        auto conversation = std::make_unique<Conversation>();
        conversation->link = std::move(link);
        conversation->service = std::make_unique<StringHandle>(StringHandle{service.toLatin1()});
        conversation->topic = std::make_unique<StringHandle>(StringHandle{topic});
        Watch(*conversation);
        g_client->conversations[static_cast<std::size_t>(index)] = std::move(conversation);
    }
    Conversation& conversation = *g_client->conversations[static_cast<std::size_t>(index)];
    // Every successful connection clears the feed failure and gives it its default text.
    MarkFailed(*set, false);
    if (set->alarms[kFeedFailure - 1].text[0] == '\0') {
        CopyText(set->alarms[kFeedFailure - 1].text, kFailText);
    }
    int slot = -1;
    for (int k = 0; k < kItems && slot < 0; ++k) {
        slot = conversation.items[static_cast<std::size_t>(k)] ? -1 : k;
    }
    if (slot < 0) {
        rtReportError(kTooManyItems, kTextAfter, item.constData());
        return failed();
    }
    ++conversation.uses;
    if (set->dde == nullptr) {
        set->dde = new Feed{update, dataSet, set->serial};  // owned by the set, freed with it
        set->freeDde = FreeFeed;
    }
    static_cast<Feed*>(set->dde)->update = update;
    const auto text = conversation.link->Request(item);
    if (!text) {
        ReportDde(dde::LastError(), item);
        Release(index);
        return failed();
    }
    auto record = std::make_unique<Item>();
    record->name = std::make_unique<StringHandle>(StringHandle{item});
    record->setId = dataSet;
    record->serial = set->serial;
    const std::vector<float> values = Numbers(*text, std::min(set->channels, kMaxChannels));
    record->values = static_cast<int>(values.size());
    for (std::size_t c = 0; c < values.size(); ++c) {
        set->last[c] = values[c];
    }
    if (update != 0) {
        WRUpdateData(dataSet, set->last, nullptr);
    }
    if (!conversation.link->StartAdvise(item) && dde::LastError() != dde::kNotProcessed &&
        dde::LastError() != 0) {
        ReportDde(dde::LastError(), item);
        Release(index);
        return failed();
    }
    conversation.items[static_cast<std::size_t>(slot)] = std::move(record);
    return &conversation;
}

extern "C" DK_API uintptr_t DdeCallback(unsigned type, unsigned format, void* conversationHandle,
                                        void* string1, void* string2, void* data, uintptr_t data1,
                                        uintptr_t data2) {
    const int index = IndexOf(conversationHandle);
    if (index < 0) {
        return 0;
    }
    auto* conversation = static_cast<Conversation*>(conversationHandle);
    if (type == kAdviseData) {
        const auto* name = static_cast<const StringHandle*>(string2);
        std::optional<QByteArray> text;
        if (data != nullptr) {
            text = static_cast<const StringHandle*>(data)->text;
        } else if (name != nullptr) {
            text = conversation->link->Request(name->text);  // advised without its text: asked for
            if (!text || IndexOf(conversationHandle) < 0) {
                return kAcknowledged;
            }
        }
        for (auto& item : conversation->items) {
            if (item && name != nullptr && Same(item->name->text, name->text) && text) {
                Arrive(*item, text->left(kReceiveBuffer));
            }
        }
        return kAcknowledged;
    }
    if (type == kDisconnect || type == kUnregister) {
        FailAll(*conversation);
        End(index);
    }
    if (DkDdeProc proc = HostProc()) {
        proc(type, format, conversationHandle, string1, string2, data, data1, data2);
    }
    return 0;
}

extern "C" DK_API DkDdeProc WRSetDdeProc(DkDdeProc proc) {
    if (RTExtension* extension = Ext()) {
        extension->dde = proc;
    }
    return proc;
}

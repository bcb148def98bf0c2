// The DDE client across processes: a tiny server program feeds data sets, is launched by a
// command line without a shell, falls silent, dies and is killed; the tables' limits, names
// that could leave the socket folder, oversized frames and texts without an end.

#include "fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <csignal>
#include <functional>
#include <memory>

namespace {

// Runs a real server program as a child process and connects data sets to it with WRConnectDDE.
// Orders written to the server's standard input make it change values, fall silent or die, and
// WaitFor keeps the event loop turning until the effect shows on the client's side. A lost feed is
// seen as alarm kind 7 on the set's channels, which FeedFailedOnAll looks for. Service names are
// unique and the sockets lie in a temporary runtime folder, so runs side by side do not meet.
constexpr int kConditionLimitMs = 15000;

// Runs the event loop until the condition holds; false when it never does.
bool WaitFor(const std::function<bool()>& condition) {
    // Measures real time, so a clock hook installed by a test cannot shorten or stretch this
    // limit.
    QElapsedTimer limit;
    limit.start();
    while (!condition()) {
        if (limit.elapsed() > kConditionLimitMs) {
            return false;
        }
        // Returns early when no event is pending, so the 20 ms are an upper bound and the loop
        // polls the condition. Sockets and processes of this thread advance only while events are
        // handled.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QString Unique(const char* what) {
    static int n = 0;
    // The process id separates runs at the same time, and the counter separates calls within one
    // run.
    return QStringLiteral("corvtest-%1-%2-%3").arg(QCoreApplication::applicationPid()).arg(what).arg(++n);
}

// Where a service's socket lies: its name lower-cased and percent-encoded, dots too.
QString SocketOf(const QString& service) {
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) {
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    }
    // Dots and tildes normally pass through percent-encoding unchanged, so they are named
    // explicitly. With them "../a" becomes "%2E%2E%2Fa", a plain file name that cannot climb out
    // of the folder.
    return QDir(runtime).filePath(QStringLiteral("corvane-dde/") +
                                  QString::fromLatin1(QUrl::toPercentEncoding(service.toLower(), {}, ".~")));
}

// Owns one server process, from start to socket removal. Construction returns once the server is
// ready or the wait has run out, so a test can connect straight away.
class Server {
public:
    Server(const QString& service, QStringList arguments) : m_socket(SocketOf(service)) {
        m_pidFile = m_dir.filePath(QStringLiteral("pid"));
        arguments << QStringLiteral("--service") << service << QStringLiteral("--pid-file") << m_pidFile;
        m_process.start(QStringLiteral(DDE_SERVER), arguments);
        EXPECT_TRUE(m_process.waitForStarted());
        // The pid file serves as the ready signal; a connection tried before it exists could find
        // no socket.
        EXPECT_TRUE(WaitFor([&] { return QFile::exists(m_pidFile); })) << "the server listens";
    }
    ~Server() {
        m_process.kill();
        // The process must have ended before its socket file is removed.
        m_process.waitForFinished();
        QFile::remove(m_socket);  // a killed server leaves its socket behind
    }
    void Order(const QByteArray& line) {
        // Orders are single lines. The wait below covers only the writing, not the server's
        // reaction, so tests wait for the effect of an order separately.
        m_process.write(line + '\n');
        m_process.waitForBytesWritten();
    }
    void Kill() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QString m_socket;
    QTemporaryDir m_dir;
    QString m_pidFile;
    // Declared after m_dir and so destroyed before it: the process is gone when its folder is
    // deleted.
    QProcess m_process;
};

// The services' sockets lie in a runtime folder of this run's own: a server launched by its
// program's name has a fixed service name, which another run of these tests at the same time
// (another build's) would otherwise answer for, or remove.
class OwnRuntimeFolder : public ::testing::Environment {
public:
    // Googletest runs this before the first test. Child processes inherit the variable, so server
    // and client work out the same folder.
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", m_folder.path().toLocal8Bit()); }

private:
    QTemporaryDir m_folder;
};
// Registered during static initialisation, before the tests run; googletest takes ownership of the
// object. The variable exists only for that side effect.
[[maybe_unused]] ::testing::Environment* const kRuntimeFolder =
    ::testing::AddGlobalTestEnvironment(new OwnRuntimeFolder);

class Dde : public GaugeTest {
protected:
    void TearDown() override {
        // A failed ASSERT leaves a test early, possibly with the clock hook still installed, so it
        // is taken out here in any case.
        CkSetClockHook(nullptr);
        GaugeTest::TearDown();
    }
    // The buffer holds three floats, so this helper and Previous suit sets of at most three
    // channels.
    std::array<float, 3> Last(int set) {
        std::array<float, 3> v{};
        WRGetLastData(set, v.data(), nullptr);
        return v;
    }
    std::array<float, 3> Previous(int set) {
        std::array<float, 3> v{};
        WRGetLastData(set, nullptr, v.data());
        return v;
    }
    // The feed failure (alarm kind 7) entered on every channel, as the next update reports it.
    bool FeedFailedOnAll(int set, int channels) {
        // The client notices a lost server only while events run, so the update is repeated until
        // the failure shows. The list is cleared each round, so all channels must enter the alarm
        // in the same update.
        return WaitFor([&] {
            AlarmCalls().clear();
            float values[32] = {};
            WRUpdateData(set, values, graph);
            int entered = 0;
            for (const AlarmCall& call : AlarmCalls()) {
                entered += call.set == set && call.kind == 7 && call.state == 1 ? 1 : 0;
            }
            return entered == channels;
        });
    }
    // Makes a set with alarm checking switched on, so that a feed failure leads to host calls.
    int Checked(int channels) {
        const int set = Set(channels);
        WREnableAlarmCheck(set, 1);
        return set;
    }
};

}  // namespace

TEST_F(Dde, ValuesFollowTheServerABarGraphMovesAndAKilledServerFailsEveryChannel) {
    const QString service = Unique("values");
    Server server(service, {QStringLiteral("--topic"), QStringLiteral("values"), QStringLiteral("--item"),
                            QStringLiteral("v=1 2 3")});
    const int set = Checked(3);
    WRSetBargraph(graph, set, 0, 0, 0.2f, 0.8f, -1, nullptr, nullptr, nullptr);
    CkSetWorld(graph, 0, 1, 0, 10);
    ASSERT_NE(WRConnectDDE(set, nullptr, service.toLatin1().constData(), "values", "v", 1), nullptr);
    // The first values are already there when the connection call returns; no event loop has to
    // run for them.
    EXPECT_EQ(Last(set), (std::array<float, 3>{1, 2, 3}));
    const QImage before = CkRenderGraph(graph);
    server.Order("set v 4 5 6");
    // Waits for channel 0 only. The full comparison after it then shows that the three numbers
    // arrived as one update, with 1 2 3 moved to the previous sample.
    ASSERT_TRUE(WaitFor([&] { return Last(set)[0] == 4; }));
    EXPECT_EQ(Last(set), (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(Previous(set), (std::array<float, 3>{1, 2, 3}));
    EXPECT_NE(CkRenderGraph(graph), before) << "the bars moved";
    // The server gets no chance to say goodbye, so the client must notice the loss by itself.
    server.Kill();
    EXPECT_TRUE(FeedFailedOnAll(set, 3));
}

TEST_F(Dde, ASixthConversationAndASeventeenthItemAreRefused) {
    const QString service = Unique("tables");
    QStringList arguments;
    // Makes items i0 to i16, one more than a conversation can hold.
    for (int i = 0; i < 17; ++i) {
        arguments << QStringLiteral("--item") << QStringLiteral("i%1=%1").arg(i);
    }
    Server server(service, arguments);
    const QByteArray name = service.toLatin1();
    const int set = Checked(1);
    // Each topic opens a conversation of its own, even with the same service, so five topics fill
    // the table.
    for (int t = 1; t <= 5; ++t) {
        ASSERT_NE(WRConnectDDE(set, nullptr, name.constData(), QByteArray::number(t).constData(), "i0", 0),
                  nullptr)
            << t;
    }
    const int sixth = Checked(2);
    WRSetAlarmCh(sixth, 1, 1, 0.9f, "HIGH");  // channel 1's own limits show its raw state
    EXPECT_EQ(WRConnectDDE(sixth, nullptr, name.constData(), "6", "i0", 0), nullptr);
    EXPECT_TRUE(Reported(118));
    int state = 0;
    WRGetAlarmState(sixth, 1, 7, &state);
    // 0x40 is bit 6, the bit of kind 7 when kind 1 has bit 0. It is set without any update in
    // between.
    EXPECT_EQ(state & 0x40, 0x40) << "the refused set is flagged with the feed failure";
    // Topic 1 already holds i0, so i1 to i15 bring it to 16 items and i16 is the one too many. No
    // new conversation is needed for these, although the table is full.
    for (int i = 1; i < 16; ++i) {
        ASSERT_NE(WRConnectDDE(set, nullptr, name.constData(), "1",
                               QByteArray("i").append(QByteArray::number(i)).constData(), 0),
                  nullptr)
            << i;
    }
    EXPECT_EQ(WRConnectDDE(set, nullptr, name.constData(), "1", "i16", 0), nullptr);
    EXPECT_TRUE(Reported(119));
}

TEST_F(Dde, AServerLaunchedByItsCommandLineGetsItsArgumentsWithoutAShellAndCanBeKilled) {
    QTemporaryDir dir;
    // The space in the name checks that a quoted argument stays in one piece.
    const QString pidFile = dir.filePath(QStringLiteral("pid file"));
    const QString hacked = dir.filePath(QStringLiteral("hacked"));
    // A shell would run the command in the parentheses and create the file; passed on directly, it
    // is only text.
    const QString note = QStringLiteral("$(touch %1);x").arg(hacked);
    const QString command =
        QStringLiteral("\"%1\" --topic values --item \"v=7 8\" --pid-file \"%2\" --note \"%3\"")
            .arg(QStringLiteral(DDE_SERVER), pidFile, note);
    // The hook is a lambda without captures, so it reaches the path through a static variable.
    static QString waitedFor;
    waitedFor = pidFile;
    // Replaces the client's wait after the launch by one that ends when the server's pid file
    // exists, so a slow start does not fail the test.
    const CkWaitHook saved = CkSetWaitHook([](int) { WaitFor([] { return QFile::exists(waitedFor); }); });
    const int set = Checked(2);
    void* conversation = WRConnectDDE(set, command.toLocal8Bit().constData(), nullptr, "values", "v", 1);
    // Put back before the ASSERT below, which would otherwise leave the hook in place when it
    // fails.
    CkSetWaitHook(saved);
    ASSERT_NE(conversation, nullptr) << "the service is the program's name";
    EXPECT_EQ(Last(set)[0], 7);
    EXPECT_EQ(Last(set)[1], 8);
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The server writes its pid on the first line, and its arguments are looked for among the
    // lines.
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(note)) << "the argument arrived as written";
    EXPECT_FALSE(QFile::exists(hacked)) << "no shell ran it";
    const pid_t pid = lines.front().toInt();
    // kill() with 0 or a negative number addresses whole process groups, so nothing but a positive
    // pid may go on.
    ASSERT_GT(pid, 0);
    ::kill(pid, SIGKILL);
    EXPECT_TRUE(FeedFailedOnAll(set, 2));
    // No Server object looks after this process, so the socket it left behind is removed here.
    QFile::remove(SocketOf(QStringLiteral("corvane-dde-test-server")));
}

TEST_F(Dde, NoServerNoTopicASilentServerAndOneThatDiesAreReported) {
    const int set = Checked(1);
    EXPECT_EQ(WRConnectDDE(set, nullptr, Unique("nobody").toLatin1().constData(), "t", "i", 0), nullptr);
    EXPECT_TRUE(Reported(110));
    const QString service = Unique("quiet");
    Server server(service, {QStringLiteral("--topic"), QStringLiteral("values"), QStringLiteral("--item"),
                            QStringLiteral("v=1"), QStringLiteral("--item"), QStringLiteral("w=2")});
    const QByteArray name = service.toLatin1();
    // An unknown topic gives the same number as a missing server, so the earlier report must go
    // first.
    CkClearErrors();
    EXPECT_EQ(WRConnectDDE(set, nullptr, name.constData(), "other", "v", 0), nullptr);
    EXPECT_TRUE(Reported(110)) << "no such topic";
    // Opens the conversation that the next requests on this topic share; their failures therefore
    // concern the item and not the connection.
    ASSERT_NE(WRConnectDDE(set, nullptr, name.constData(), "values", "v", 0), nullptr);
    EXPECT_EQ(WRConnectDDE(set, nullptr, name.constData(), "values", "nothing", 0), nullptr);
    EXPECT_TRUE(Reported(109)) << "refused";
    server.Order("mute");
    // Each reading of the clock moves it on by 400, so ten readings pass for 4000 ticks and the
    // wait for a reply runs out quickly.
    CkSetClockHook([] {
        static std::uint32_t now = 0;
        return now += 400;  // time moves on by the tick count, not by waiting
    });
    EXPECT_EQ(WRConnectDDE(set, nullptr, name.constData(), "values", "w", 0), nullptr);
    EXPECT_TRUE(Reported(102)) << "no reply to the request";
    // The next server must be reached on the real clock, or its replies would seem late.
    CkSetClockHook(nullptr);
    const QString dying = Unique("dying");
    Server mortal(dying, {QStringLiteral("--item"), QStringLiteral("v=1"), QStringLiteral("--item"),
                          QStringLiteral("w=2")});
    ASSERT_NE(WRConnectDDE(set, nullptr, dying.toLatin1().constData(), "values", "v", 0), nullptr);
    // Takes effect at the next request, so the conversation opened above is still alive when item
    // w is asked for.
    mortal.Order("die-on-request");
    CkClearErrors();
    EXPECT_EQ(WRConnectDDE(set, nullptr, dying.toLatin1().constData(), "values", "w", 0), nullptr);
    EXPECT_TRUE(Reported(114)) << "closed during the request";
}

TEST_F(Dde, AnAdviseWithoutTextIsAskedForAndTextsEndWithinWhatArrived) {
    const QString service = Unique("advise");
    // The third number has 1200 digits, far beyond the range of a float and longer than the other
    // texts here. The test looks only at the two numbers before it.
    const QString longText = QStringLiteral("5 6 ") + QString(1200, QLatin1Char('1'));
    Server server(service, {QStringLiteral("--item"), QStringLiteral("v=1 1 1"), QStringLiteral("--item"),
                            QStringLiteral("long=") + longText});
    const int set = Checked(3);
    const QByteArray name = service.toLatin1();
    ASSERT_NE(WRConnectDDE(set, nullptr, name.constData(), "values", "v", 0), nullptr);
    // The server announces the change without sending the text, so the client has to request it
    // before the new values can appear.
    server.Order("quiet v 9 8 7");
    ASSERT_TRUE(WaitFor([&] { return Last(set)[0] == 9; }));
    EXPECT_EQ(Last(set), (std::array<float, 3>{9, 8, 7}));
    const int other = Checked(3);
    ASSERT_NE(WRConnectDDE(other, nullptr, name.constData(), "values", "long", 0), nullptr);
    EXPECT_EQ(Last(other)[0], 5);
    EXPECT_EQ(Last(other)[1], 6);
}

TEST_F(Dde, AReconnectionOverASharedConversationClearsTheFailure) {
    const QString service = Unique("shared");
    Server server(service, {QStringLiteral("--item"), QStringLiteral("v=1"), QStringLiteral("--item"),
                            QStringLiteral("w=2")});
    const QByteArray name = service.toLatin1();
    const int set = Checked(1);
    ASSERT_NE(WRConnectDDE(set, nullptr, name.constData(), "values", "v", 0), nullptr);
    // The refused item marks the whole set as failed, although item v is still connected.
    EXPECT_EQ(WRConnectDDE(set, nullptr, name.constData(), "values", "missing", 0), nullptr);
    EXPECT_TRUE(FeedFailedOnAll(set, 1));
    ASSERT_NE(WRConnectDDE(set, nullptr, name.constData(), "values", "w", 0), nullptr);
    // The list still holds the entry into the failure from the wait above; emptied, it can show
    // the end of the failure as the only call.
    AlarmCalls().clear();
    float values[1] = {0};
    WRUpdateData(set, values, graph);
    ASSERT_EQ(AlarmCalls().size(), 1u);
    EXPECT_EQ(AlarmCalls()[0].kind, 7);
    EXPECT_EQ(AlarmCalls()[0].state, 0) << "the failure has ended";
}

TEST_F(Dde, FreeingAFedSetReleasesItsItemsAndTheirConversation) {
    const QString service = Unique("free");
    Server server(service, {QStringLiteral("--item"), QStringLiteral("v=1")});
    const QByteArray name = service.toLatin1();
    const int first = Checked(1);
    const int second = Checked(1);
    // Both sets use the same service, topic and item, so they share one conversation.
    ASSERT_NE(WRConnectDDE(first, nullptr, name.constData(), "values", "v", 1), nullptr);
    ASSERT_NE(WRConnectDDE(second, nullptr, name.constData(), "values", "v", 1), nullptr);
    // Being fed does not keep a set from being freed, unlike being bound to an object.
    ASSERT_EQ(WRFreeDynDataSet(first), 1);
    server.Order("set v 3");
    ASSERT_TRUE(WaitFor([&] { return Last(second)[0] == 3; })) << "the other set is still fed";
    ASSERT_EQ(WRFreeDynDataSet(second), 1);
    // The conversation ended with its last item: five conversations fit again.
    const int set = Checked(1);
    // If the old conversation on topic "values" still held its place, the fifth of these would be
    // the sixth and be refused.
    for (int t = 1; t <= 5; ++t) {
        EXPECT_NE(WRConnectDDE(set, nullptr, name.constData(), QByteArray::number(t).constData(), "v", 0),
                  nullptr)
            << t;
    }
}

TEST_F(Dde, ServiceNamesStayInsideTheSocketFolder) {
    // The capital E also checks the lower-casing of the name.
    const QString escape = QStringLiteral("../Escape") + Unique("escape");
    Server server(escape, {QStringLiteral("--item"), QStringLiteral("v=4")});
    // Cutting the "x" off leaves the folder with its slash. The "../" must show up encoded, while
    // the rest of the name has only letters, digits and hyphens and stays as it is.
    const QString inside =
        SocketOf(QStringLiteral("x")).chopped(1) + QStringLiteral("%2E%2E%2F") + escape.mid(3).toLower();
    EXPECT_TRUE(QFile::exists(inside)) << inside.toStdString();
    // The place where the socket would lie if the name were used as a path, one folder up.
    EXPECT_FALSE(QFile::exists(QFileInfo(SocketOf(QStringLiteral("x")))
                                   .dir()
                                   .filePath(QStringLiteral("../") + escape.mid(3).toLower())));
    const int set = Checked(1);
    // The client encodes the name the same way as the server, so the two still meet.
    ASSERT_NE(WRConnectDDE(set, nullptr, escape.toLatin1().constData(), "values", "v", 0), nullptr);
    EXPECT_EQ(Last(set)[0], 4);
}

TEST_F(Dde, AnOversizedFrameEndsTheConversation) {
    const QString service = Unique("flood");
    Server server(service, {QStringLiteral("--item"), QStringLiteral("v=1 2")});
    const int set = Checked(2);
    ASSERT_NE(WRConnectDDE(set, nullptr, service.toLatin1().constData(), "values", "v", 0), nullptr);
    // Here the server is not killed: the oversized frame alone makes the client give up the
    // conversation, and both channels report the failure.
    server.Order("flood");
    EXPECT_TRUE(FeedFailedOnAll(set, 2));
}

/*
 * Runs the remote database against real servers over real connections: listeners across restarts
 * and older wires, writes while the server is away, the hold on writes until a save, TLS, and a
 * socket that is not emptied. Calls start tasks or listeners, and nothing comes of them until
 * frames run, so each test drives its devices in a loop until a condition holds or time runs out.
 * The suite shares one server, and a test that kills it has to start it again before it ends.
 * Tests that need another kind of server start their own.
 */
#include "services/cloud/remote_cloud_database.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include "services/cloud/cloud_socket.hpp"
#include "services/cloud/cloud_wire.hpp"

#include "support/cloud_server.hpp"
#include "support/services_test.hpp"
#include "support/tls_front.hpp"

namespace dm {
namespace {

cloud::ServerAddress AddressOf(const CloudServer& server) {
    return *cloud::ServerAddress::Parse(server.Address());
}

/// A device on the server that the suite's tests share, beside which a test keeps a second device as a writer.
class RemoteCloudTest : public ServicesTest {
protected:
    // Runs before the first fixture is constructed, which the constructor below needs, as it takes
    // the server's address.
    static void SetUpTestSuite() { server = std::make_unique<CloudServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    RemoteCloudTest() : ServicesTest(DateTime::From(2026, 3, 2, 10), AddressOf(*server)) {}

    /// Runs both devices' frames, for at most some real seconds: what comes from the server comes in real time.
    void RunWith(RemoteCloudDatabase& other, const std::function<bool()>& done) {
        // The deadline is on the steady clock, not the game's, and passing it throws, so a
        // condition that never comes true ends the test instead of hanging it. The condition is
        // checked first: if it holds already, no frame runs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
            other.Update();
            Run();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Returns once the server has answered, so writes made one after another reach it in that
    // order. The assertion leaves just this helper; the calling test goes on with the failure
    // recorded.
    void Write(RemoteCloudDatabase& writer, std::vector<CloudWrite> writes) {
        const Task<> commit = writer.Commit(std::move(writes));
        RunWith(writer, [&] { return commit.IsDone(); });
        ASSERT_TRUE(commit.Succeeded()) << commit.ErrorText();
    }

    /// A write sent before the game has heard that the connection is gone fails, as it may have been received.
    void NoticeTheDrop() {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Run();
    }

    static inline std::unique_ptr<CloudServer> server;
};

// Gives a change as short text, such as "~a2" for document a modified with n now 2. The sign is
// picked by the kind's number, so the string must follow the order of the enumeration: added,
// modified, removed.
std::string Described(const CloudChange& change) {
    constexpr std::string_view Kinds = "+~-";
    return Kinds[static_cast<int>(change.kind)] + change.snapshot.Id() + change.snapshot["n"].ToString();
}

/// A server of the wire's version 2 on loopback, for one game, that answers a listen with one WebSocket message: the
/// listen's first push, its reply and then `pushes`, each on a line of its own, as a server sends all that waited
/// for a game while its connection wrote.
class JoiningServer {
public:
    // Port 0 lets the system pick a free one, which Address then reads back. The coroutine is
    // spawned before the thread starts, as run would return at once if it found no work.
    explicit JoiningServer(std::vector<cloud::wire::Push> pushes)
        : acceptor_(io_, {boost::asio::ip::make_address("127.0.0.1"), 0}), pushes_(std::move(pushes)) {
        boost::asio::co_spawn(io_, Serve(), boost::asio::detached);
        thread_ = std::jthread([this] { io_.run(); });
    }
    // Stopping makes run return even while Serve waits for a message, and the join keeps the
    // thread from using the members while they are destroyed.
    ~JoiningServer() {
        io_.stop();
        thread_.join();
    }

    cloud::ServerAddress Address() const { return {.host = "127.0.0.1", .port = acceptor_.local_endpoint().port()}; }

private:
    // Takes one connection and answers its requests in turn. The loop has no exit of its own: when
    // the game closes the connection, the read throws, which ends the coroutine, and detached
    // drops the exception.
    boost::asio::awaitable<void> Serve() {
        namespace wire = cloud::wire;
        using boost::asio::use_awaitable;
        boost::beast::websocket::stream<boost::asio::ip::tcp::socket> socket(
            co_await acceptor_.async_accept(use_awaitable));
        co_await socket.async_accept(use_awaitable);
        socket.text(true);
        std::string user;
        for (;;) {
            boost::beast::flat_buffer buffer;
            co_await socket.async_read(buffer, use_awaitable);
            const wire::Request request = wire::DecodeRequest(boost::beast::buffers_to_string(buffer.data()));
            std::string answer;
            if (const auto* in = std::get_if<wire::SignIn>(&request.body)) {
                // Kept for the welcome that a later hello on this connection gets, so that both
                // name the same user.
                user = wire::GuestUserOf(in->password);
                answer = wire::Encode(wire::Reply{request.id, wire::SignedIn{"the session", user}});
            } else if (const auto* listen = std::get_if<wire::Listen>(&request.body)) {
                // The empty push comes before the reply to the listen, and all the parts go out in
                // a single write, parted by the message break.
                answer = wire::Encode(wire::Push{listen->listen, 0, {}}) + std::string(wire::MessageBreak) +
                         wire::Encode(wire::Reply{request.id, wire::Done{}});
                // Copied, because the listen's number is the game's choice and is known only now;
                // the pushes were made with 0 in its place.
                for (wire::Push push : pushes_) {
                    push.listen = listen->listen;
                    answer += std::string(wire::MessageBreak) + wire::Encode(push);
                }
            } else {
                answer = wire::Encode(wire::Reply{request.id, wire::Welcome{user}});
            }
            co_await socket.async_write(boost::asio::buffer(answer), use_awaitable);
        }
    }

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::vector<cloud::wire::Push> pushes_;
    std::jthread thread_;
};

TEST_F(RemoteCloudTest, AListenerHearsEveryChangeOnceAcrossAServerRestart) {
    // Of its own: the notes of the suite's other tests stay on the server.
    const CloudCollection notes = CloudDatabase::Get().Collection("Heard");
    std::vector<std::string> heard;
    int calls = 0;
    notes.Listen(canvas, [&](std::vector<CloudChange> changes) {
        ++calls;
        for (const CloudChange& change : changes) heard.push_back(Described(change));
    });
    std::filesystem::create_directories(scratch.path / "writer");
    RemoteCloudDatabase writer(AddressOf(*server), scratch.path / "writer");
    // The first call tells that the listen stands, here with no changes. Writing before it could
    // put the document in that first call instead.
    RunWith(writer, [&] { return calls == 1; });
    EXPECT_THAT(heard, testing::IsEmpty());

    Write(writer, {{CloudWrite::Kind::Set, notes.Document("a"), {{"n", 1}}}});
    RunWith(writer, [&] { return heard.size() == 1; });

    // What is written while the listener is away comes when it is back, after what it had heard.
    server->Kill();
    // Gives the drop time to arrive, and the update after it lets the writer notice. Otherwise its
    // next write could go into the dead connection and fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    writer.Update();
    server->Start();
    Write(writer, {{CloudWrite::Kind::Set, notes.Document("b"), {{"n", 1}}}});
    Write(writer, {{CloudWrite::Kind::Set, notes.Document("c"), {{"n", 1}}}});
    RunWith(writer, [&] { return heard.size() == 3; });
    Write(writer,
        {{CloudWrite::Kind::Merge, notes.Document("a"), {{"n", 2}}}, {CloudWrite::Kind::Delete, notes.Document("b")}});
    RunWith(writer, [&] { return heard.size() == 5; });
    // Leaves time for a change that comes twice, which the exact list below would then show.
    Run(1);
    EXPECT_THAT(heard, testing::ElementsAre("+a1", "+b1", "+c1", "~a2", "-b1"));
}

TEST_F(RemoteCloudTest, AGamePlaysOnAServerThatSpeaksOnlyTheWiresFirstVersion) {
    // Declared before the two devices, so it outlives them.
    const auto older = CloudServer::SpeakingWire(1);
    // Each device gets a folder of its own, which has to exist before the database opens there.
    const auto device = [&](const std::string& name) {
        std::filesystem::create_directories(scratch.path / name);
        return std::make_unique<RemoteCloudDatabase>(AddressOf(*older), scratch.path / name);
    };
    const auto game = device("game"), writer = device("writer");
    const CloudCollection notes({"Heard"});
    std::vector<std::string> heard;
    int calls = 0;
    game->Listen(notes, canvas, [&](std::vector<CloudChange> changes) {
        ++calls;
        for (const CloudChange& change : changes) heard.push_back(Described(change));
    });
    RunWith(*game, [&] { return calls == 1; });
    Write(*writer, {{CloudWrite::Kind::Set, notes.Document("a"), {{"n", 1}}}});
    Write(*writer, {{CloudWrite::Kind::Set, notes.Document("b"), {{"n", 1}}}});
    Write(*writer,
        {{CloudWrite::Kind::Merge, notes.Document("a"), {{"n", 2}}}, {CloudWrite::Kind::Delete, notes.Document("b")}});
    // The writes above ran the writer's frames and not this game's, so several pushes may be
    // waiting by now and must still be heard in order.
    RunWith(*game, [&] { return heard.size() == 4; });
    EXPECT_THAT(heard, testing::ElementsAre("+a1", "+b1", "~a2", "-b1"));
    const Task<CloudSnapshot> read = game->Read(notes.Document("a"));
    RunWith(*game, [&] { return read.IsDone(); });
    EXPECT_EQ(read.Result()["n"].ToLong(), 2);
}

TEST_F(RemoteCloudTest, AGameHearsEachOfTheMessagesThatComeInOneWriteOnceAndInOrder) {
    const CloudCollection notes({"Joined"});
    const auto change = [&](CloudChange::Kind kind, const std::string& id, int64_t n, int64_t version) {
        CloudSnapshot snapshot{notes.Document(id)};
        // A removal is sent without fields; the game has to supply the last ones it knew.
        snapshot.exists = kind != CloudChange::Kind::Removed;
        if (snapshot.exists) snapshot.fields = {{"n", n}};
        snapshot.version = version;
        return CloudChange{kind, snapshot};
    };
    using Kind = CloudChange::Kind;
    // Each push gives its listen's number, the position after it and its changes. The position
    // equals the version of the push's last change, so the second, with versions 2 and 3, stands
    // at 3.
    JoiningServer server({{0, 1, {change(Kind::Added, "a", 1, 1)}},
        {0, 3, {change(Kind::Modified, "a", 2, 2), change(Kind::Added, "b", 1, 3)}},
        {0, 4, {change(Kind::Removed, "a", 0, 4)}}, {0, 5, {change(Kind::Added, "c", 1, 5)}}});
    std::filesystem::create_directories(scratch.path / "joined");
    RemoteCloudDatabase game(server.Address(), scratch.path / "joined");
    std::vector<std::string> heard;
    int calls = 0;
    game.Listen(notes, canvas, [&](std::vector<CloudChange> changes) {
        ++calls;
        for (const CloudChange& change : changes) heard.push_back(Described(change));
    });
    RunWith(game, [&] { return heard.size() >= 5; });
    // Anything heard twice would come by now.
    const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    RunWith(game, [&] { return std::chrono::steady_clock::now() > settled; });
    // The removal reads "-a2" although it came without fields: the 2 is from the change before it.
    EXPECT_THAT(heard, testing::ElementsAre("+a1", "~a2", "+b1", "-a2", "+c1"));
    // One call for the empty first push and one for each of the four that follow, so pushes that
    // arrive together are not merged.
    EXPECT_EQ(calls, 5);
}

TEST_F(RemoteCloudTest, AWriteWaitsForAServerThatComesBackAndFailsWhileItStaysAway) {
    const CloudDocument note = CloudDatabase::Get().Collection("Notes").Document("waiting");
    // Connects first, so that the kill cuts a live connection rather than coming before there is
    // one.
    Await(CloudDatabase::Get().Connect());
    server->Kill();
    NoticeTheDrop();
    // Brings the server back 400 ms later from a second thread, while this one is busy waiting for
    // the write.
    std::thread comeback([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        server->Start();
    });
    const Task<> write = note.Set({{"n", 1}});
    const std::string error = ErrorOf(write);
    // Joined before the checks, and so before the next kill, which must not meet a server that is
    // still starting.
    comeback.join();
    EXPECT_EQ(error, "");
    EXPECT_EQ(Await(note.Get())["n"].ToLong(), 1);

    server->Kill();
    NoticeTheDrop();
    // Nobody starts the server this time, so the write has to give up with an error.
    EXPECT_THAT(ErrorOf(note.Set({{"n", 2}})), testing::HasSubstr("cannot be reached"));
    server->Start();
    // Still 1: the write that failed was not sent later, when the server came back.
    EXPECT_EQ(Await(note.Get())["n"].ToLong(), 1);
}

// The server's refusal is a certain answer, that nothing was written; a write that cannot reach the server leaves that
// unknown, and fails otherwise.
TEST_F(RemoteCloudTest, AWriteThatTheServerRefusesFailsAsARefusalAndOneThatCannotReachItDoesNot) {
    // Tells a refusal from other outcomes by the exception's type. The refusal has to be caught
    // first, as the second handler takes everything; a write that succeeded gives false too.
    const auto refused = [](const Task<>& write) {
        try {
            write.Result();
        } catch (const CloudRefusal&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    const CloudDocument note = CloudDatabase::Get().Collection("Notes").Document("refused");
    Await(CloudDatabase::Get().Connect());
    // An update needs a document that exists, and this one was never written, so the server itself
    // says no.
    const Task<> update = note.Update({{"n", 1}});
    EXPECT_THAT(ErrorOf(update), testing::HasSubstr("There is no document to update"));
    EXPECT_TRUE(refused(update));

    server->Kill();
    NoticeTheDrop();
    const Task<> away = note.Set({{"n", 2}});
    EXPECT_THAT(ErrorOf(away), testing::HasSubstr("cannot be reached"));
    EXPECT_FALSE(refused(away));
    // The tests that follow use the same server.
    server->Start();
}

TEST_F(RemoteCloudTest, AWriteLeavesOnlyOnceTheDeviceHasKeptTheFrameThatAskedForIt) {
    const CloudDocument note = CloudDatabase::Get().Collection("Notes").Document("kept");
    Await(CloudDatabase::Get().Connect());
    const Task<> write = note.Set({{"n", 1}});
    RunFrames();
    // Another device, which from here on is the cloud of the test's own calls.
    std::filesystem::create_directories(scratch.path / "reader");
    RemoteCloudDatabase reader(AddressOf(*server), scratch.path / "reader");
    // Has a loop of its own because RunWith also runs the test's own device in full, which could
    // send the very write that must be held back.
    const auto read = [&] {
        const Task<CloudSnapshot> snapshot = reader.Read(note);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!snapshot.IsDone() && std::chrono::steady_clock::now() < deadline) {
            // Only the reader's frames run.
            reader.Update();
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return snapshot.Result().exists;
    };

    // Long enough for a write that left too early to have reached the server, so that the read
    // would find it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(read()) << "the write left in the middle of its frame";
    // Tells the services that the frame is saved, which releases the write; the wait on the next
    // line then ends without an error.
    services.AfterSave();
    EXPECT_EQ(ErrorOf(write), "");
    EXPECT_TRUE(read());
}

TEST_F(RemoteCloudTest, ASecureAddressSpeaksTlsToAServerThatItTrustsAndToNoOther) {
    const std::filesystem::path trusted = scratch.path / "trusted.pem", other = scratch.path / "other.pem";
    // Both fronts lead to the same server and differ in their certificates, so whatever the second
    // device got through would show in the first one's reads.
    TlsFront front(server->Port(), trusted), stranger(server->Port(), other);
    // OpenSSL takes its default trusted certificates from the file this variable names. It is set
    // while both devices are made and cleared right after, so they trust the first front's
    // certificate and not the stranger's.
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);
    const auto device = [&](const std::string& name, const TlsFront& at) {
        std::filesystem::create_directories(scratch.path / name);
        return std::make_unique<RemoteCloudDatabase>(
            cloud::ServerAddress{.secure = true, .host = "127.0.0.1", .port = at.Port()}, scratch.path / name);
    };
    const auto secure = device("secure", front), fooled = device("fooled", stranger);
    unsetenv("SSL_CERT_FILE");

    const CloudDocument note = secure->Collection("Notes").Document("sealed");
    Write(*secure, {{CloudWrite::Kind::Set, note, {{"n", 7}}}});
    const Task<CloudSnapshot> read = secure->Read(note);
    RunWith(*secure, [&] { return read.IsDone(); });
    EXPECT_EQ(read.Result()["n"].ToLong(), 7);

    const Task<> refused = fooled->Commit({{CloudWrite::Kind::Set, note, {{"n", 8}}}});
    RunWith(*fooled, [&] { return refused.IsDone(); });
    EXPECT_THAT(refused.ErrorText(), testing::HasSubstr("certificate verify failed"));
    const Task<CloudSnapshot> after = secure->Read(note);
    RunWith(*secure, [&] { return after.IsDone(); });
    // Still 7, so the refused device's write of 8 never reached the server.
    EXPECT_EQ(after.Result()["n"].ToLong(), 7);
}

TEST_F(RemoteCloudTest, ASocketDropsAConnectionWhoseMessagesPileUpUntaken) {
    // Used without a database around it, so that the test decides when messages are taken.
    cloud::CloudSocket socket(AddressOf(*server), {}, 2048);
    socket.SetHello(cloud::wire::Encode(cloud::wire::Request{0, cloud::wire::Hello{}}));
    socket.Want(true);
    std::vector<cloud::CloudSocket::Event> events;
    while (events.empty() && socket.WaitForEvent(std::chrono::seconds(10))) events = socket.Take();
    ASSERT_FALSE(events.empty());
    // Messages are sent on a link, whose number comes with the event that it is up. If another
    // event came first, std::get would throw and fail the test.
    const int link = std::get<cloud::CloudSocket::Up>(events.front()).link;

    const CloudDocument note = CloudCollection({"Notes"}).Document("piled");
    // A hundred requests at once bring far more replies than the socket was told to hold.
    for (int64_t id = 1; id <= 100; ++id)
        socket.Send(link, cloud::wire::Encode(cloud::wire::Request{id, cloud::wire::Read{note}}));
    // Searches all events gathered so far, since the drop may come in any later batch.
    const auto dropped = [&] {
        return std::ranges::any_of(events, [](const auto& event) {
            const auto* down = std::get_if<cloud::CloudSocket::Down>(&event);
            return down && down->reason.find("fell behind") != std::string::npos;
        });
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!dropped() && std::chrono::steady_clock::now() < deadline) {
        // Nothing is taken for a while, as a frame that takes long.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // Appended rather than assigned, as the count at the end needs the messages of each round.
        std::ranges::move(socket.Take(), std::back_inserter(events));
    }
    EXPECT_TRUE(dropped());
    // Fewer replies than requests shows that the connection was really cut, and not merely
    // reported as down after everything had come through.
    EXPECT_LT(std::ranges::count_if(
                  events, [](const auto& event) { return std::holds_alternative<cloud::CloudSocket::Heard>(event); }),
        100);
}

}  // namespace
}  // namespace dm

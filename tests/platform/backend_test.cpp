#include <arpa/inet.h>
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <poll.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <semaphore>
#include <set>
#include <sstream>
#include <thread>

#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "gamedata/backend_config.h"
#include "platform/http/curl_http_client.h"
#include "platform/local/admin.h"
#include "platform/local/server/backend_server.h"
#include "platform/local/server/event_schedule.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/storage/backups.h"
#include "platform/local/storage/data_folder.h"
#include "platform/service_error.h"
#include "support/services_fixture.h"
#include "support/tables.h"

namespace Hearth::Platform {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace std::chrono_literals;
using namespace std::string_view_literals;
namespace BackendConfig = Com::Orvan::Vode::BackendConfig;
using Com::Orvan::Vode::BackendEndpoint;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using Orvan::Core::Toolkit::HashService;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEARTH_TEST_SANITIZED
#endif
#endif
#ifdef HEARTH_TEST_SANITIZED
constexpr bool IsSanitized = true;
#else
constexpr bool IsSanitized = false;
#endif

// `hearth-admin serve` on a free port.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& directory) {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    _process = fork();
    if (_process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      execl(HEARTH_ADMIN, HEARTH_ADMIN, "--data-dir", directory.c_str(), "serve", "--port", "0", nullptr);
      _exit(1);
    }
    close(output[1]);
    FILE* stream = fdopen(output[0], "r");
    EXPECT_EQ(fscanf(stream, "Serving on 127.0.0.1:%d", &Port), 1);
    fclose(stream);
  }
  ~ServerProcess() {
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
  }

  // The most memory that it has held at once, in KiB.
  int64_t PeakKiB() const {
    std::ifstream status(fmt::format("/proc/{}/status", _process));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmHWM:")) return std::stoll(line.substr(6));
    }
    return -1;
  }

  // The lowest descriptor that it does not hold: a soft limit there leaves it none to take.
  rlim_t FirstFreeDescriptor() const {
    std::set<rlim_t> held;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", _process))) {
      held.insert(std::stoull(entry.path().filename().string()));
    }
    rlim_t free = 0;
    while (held.contains(free)) ++free;
    return free;
  }
  // Its soft limit of descriptors, which it may raise again itself; the old one is returned.
  rlim_t LimitDescriptors(rlim_t count) const {
    rlimit old{};
    EXPECT_EQ(prlimit(_process, RLIMIT_NOFILE, nullptr, &old), 0);
    const rlimit lowered{.rlim_cur = count, .rlim_max = old.rlim_max};
    EXPECT_EQ(prlimit(_process, RLIMIT_NOFILE, &lowered, nullptr), 0);
    return old.rlim_cur;
  }
  // The processor's time that it has spent, in its own and in the system's code.
  std::chrono::milliseconds ProcessorTime() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", _process));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> field(std::istream_iterator<std::string>(fields), {});
    const long ticks = sysconf(_SC_CLK_TCK);
    return std::chrono::milliseconds((std::stoll(field.at(11)) + std::stoll(field.at(12))) * 1000 / ticks);
  }

  int Port = 0;

 private:
  pid_t _process;
};

// A bound server listening on a thread of its own until the end of the scope. It is stopped only once it runs:
// a stop that comes before the listening begins is lost, and the thread would then wait on its socket for ever.
class Listening {
 public:
  explicit Listening(httplib::Server& server) : _server(server), _thread([&server] { server.listen_after_bind(); }) {
    while (!_server.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~Listening() {
    _server.stop();
    _thread.join();
  }

 private:
  httplib::Server& _server;
  std::thread _thread;
};

enum class Transport { InProcess, Loopback };
// As the test runner names each case.
void PrintTo(Transport transport, std::ostream* output) {
  *output << (transport == Transport::InProcess ? "in process" : "over loopback");
}

class BackendCalls : public Testing::ServicesFixture, public testing::WithParamInterface<Transport> {
 protected:
  BackendCalls() {
    Reopen();
    Testing::UseShippedTables();
    // The players of the folder, for whom the key speaks.
    for (const char* player : {"ann", "bob", "cat", "player1", "player2", "player3"}) {
      _services->Folder.Online.Execute("INSERT INTO guests VALUES(?, 0)", {player});
    }
    IsServersClockReal = GetParam() == Transport::Loopback;
    if (GetParam() == Transport::InProcess) return;
    _server.emplace(Directory());
    UseServer();
  }

  // As the game's settings name it, for this run.
  void UseServer() { UseServer(_server->Port); }
  void UseServer(int port) {
    const BackendHost host{"127.0.0.1", port};
    ServiceSettings& settings = _services->Folder.Settings.Services;
    settings.Location.Hosts = settings.GiftCode.Hosts = settings.Ranking.Hosts = {host};
  }

  static HttpResponse Send(const HttpRequest& request) { return Await(Singleton::Of<HttpClient>().Send(request)); }
  static int64_t CodeOf(const HttpResponse& reply) { return JsonService::Parse(reply.Body).At("code").AsInteger(); }

  // In Unix seconds, as requests are signed, by the server's clock: the machine's, unless it is in this process.
  static int64_t Second(TimeSpan fromNow = {}) {
    const DateTime now =
        IsServersClockReal ? std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()) : WallClock::Now();
    return std::chrono::floor<std::chrono::seconds>((now + fromNow).time_since_epoch()).count();
  }
  static inline bool IsServersClockReal = false;

  static HttpResponse Locate(const BackendEndpoint& to, std::optional<std::string> createdTime = {},
                             TimeSpan age = {}) {
    const int64_t second = Second(-age);
    return Send({.Url = BackendUrl(to.Host, to.Port, "location/get"),
                 .Headers = {{"api_version", std::to_string(to.ApiVersion)},
                             {"created_time", createdTime.value_or(std::to_string(second))},
                             {"hash", HashService::Hash(std::to_string(second + to.ApiVersion) + to.SecretKey)}}});
  }

  static HttpResponse Redeem(const char* route, const std::string& player, const std::string& code,
                             const BackendEndpoint& to = BackendConfig::GiftCode(), TimeSpan age = {}) {
    return Send(RedeemRequest(route, player, code, to, age));
  }
  static HttpRequest RedeemRequest(const char* route, const std::string& player, const std::string& code,
                                   const BackendEndpoint& to = BackendConfig::GiftCode(), TimeSpan age = {}) {
    HttpRequest request{.Url = BackendUrl(to.Host, to.Port, route),
                        .Headers = {{"api_version", std::to_string(to.ApiVersion)}}};
    const int64_t second = Second(-age);
    const std::string signature = fmt::format("2{}{}{}{}", player, NormaliseGiftCode(code), to.GameId, second);
    request.SetForm({{"auth_provider", "2"},
                     {"auth_token", player},
                     {"code", code},
                     {"game_id", std::to_string(to.GameId)},
                     {"create_time", std::to_string(second)},
                     {"hash", HashService::Hash(signature + to.SecretKey)}});
    return request;
  }
  static int64_t Claim(const std::string& player, const std::string& code,
                       const BackendEndpoint& to = BackendConfig::GiftCode(), TimeSpan age = {}) {
    return CodeOf(Redeem("giftcode/claim", player, code, to, age));
  }

  // A placement in an event of the schedule as the server has it now: the first one's, or the next's.
  static std::string Placement(const std::string& player, int event = 0) {
    const DateTime now =
        IsServersClockReal ? std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()) : WallClock::Now();
    const Value schedule = ScheduleAt(now);
    const Value& scheduled = schedule.At("event_list").AsMap().at(event).Content;
    return fmt::format(R"({{"0":{},"1":{},"2":"{}","3":1}})", scheduled.At("type").AsInteger(),
                       scheduled.At("season").AsInteger(), player);
  }

  static HttpResponse Place(const std::string& body, const BackendEndpoint& to = BackendConfig::Ranking()) {
    return Send({HttpMethod::Post,
                 BackendUrl(to.Host, to.Port, "ranking/get-id"),
                 {{"Content-Type", "application/json; charset=UTF-8"},
                  {"api_version", std::to_string(to.ApiVersion)},
                  {"api_public_key", to.PublicKey},
                  {"hash", HashService::Hash(body + to.SecretKey)}},
                 body});
  }

  template <class T>
  static BackendEndpoint With(BackendEndpoint endpoint, T BackendEndpoint::* member, std::type_identity_t<T> value) {
    endpoint.*member = value;
    return endpoint;
  }

  void Add(GiftCode gift) {
    gift.Rewards = {{0, 2, 50}};
    GiftCodes(_services->Folder.Online).Add(gift);
  }

  std::optional<ServerProcess> _server;
};

TEST_P(BackendCalls, LocationAnswersOnlyARequestThatIsRightlySigned) {
  const BackendEndpoint endpoint = BackendConfig::Location().at(0);
  const Value location = JsonService::Parse(Locate(endpoint).Body);
  EXPECT_EQ(location.At("CountryCode"), Value("US"));
  EXPECT_GT(DateTime(TimeSpan(location.At("CurrentTimeInMillisecond").AsInteger())), MakeDateTime(2020, 1, 1));
  // A game whose clock is wrong asks for the time all the same.
  EXPECT_TRUE(Locate(endpoint, {}, std::chrono::years(3)).IsSuccess());

  const std::pair<HttpResponse, int> refusals[] = {
      {Locate(With(endpoint, &BackendEndpoint::ApiVersion, 99)), 20},
      {Locate(With(endpoint, &BackendEndpoint::SecretKey, "")), 22},
      {Locate(endpoint, "9223372036854775807"), 5},
      {Send({.Url = BackendUrl(endpoint.Host, endpoint.Port, "nowhere")}), 3}};
  for (const auto& [reply, code] : refusals) {
    EXPECT_FALSE(reply.IsSuccess()) << reply.Body;
    EXPECT_EQ(CodeOf(reply), code) << reply.Body;
  }
}

TEST_P(BackendCalls, OnlyARightlySignedClaimConsumesAGiftCode) {
  Add({.Code = "HAY&BALE 1"});
  const BackendEndpoint endpoint = BackendConfig::GiftCode();
  EXPECT_EQ(CodeOf(Redeem("giftcode/check", "ann", "hay&bale 1")), 0);
  EXPECT_EQ(Claim("ann", "HAY&BALE 1", With(endpoint, &BackendEndpoint::ApiVersion, 99)), 20);
  EXPECT_EQ(Claim("ann", "HAY&BALE 1", With(endpoint, &BackendEndpoint::SecretKey, "guess")), 22);
  EXPECT_EQ(Claim("ann", "HAY&BALE 1", With(endpoint, &BackendEndpoint::GameId, 99)), 40);
  EXPECT_EQ(Claim("", "HAY&BALE 1"), 5);
  // Signed with the folder's key, but for no player of the folder.
  EXPECT_EQ(Claim("stranger", "HAY&BALE 1"), 5);
  EXPECT_EQ(CodeOf(Redeem("giftcode/check", "stranger", "hay&bale 1")), 5);
  // Rightly signed, but long ago or far ahead: one that was overheard.
  for (const TimeSpan age : {TimeSpan(11min), TimeSpan(-11min), TimeSpan(std::chrono::years(30))}) {
    EXPECT_EQ(Claim("ann", "HAY&BALE 1", endpoint, age), 5);
  }
  EXPECT_EQ(CodeOf(Redeem("giftcode/check", "ann", "hay&bale 1", endpoint, 9min)), 0);

  EXPECT_EQ(Redeem("giftcode/claim", "ann", " hay&bale 1 ").Body,
            R"({"code":0,"data":"[{\"0\":0,\"1\":2,\"2\":50}]"})");
  EXPECT_EQ(Claim("bob", "HAY&BALE 1"), 51);
}

TEST_P(BackendCalls, GiftCodesKeepTheirLimits) {
  Add({.Code = "OLD", .Expiry = MakeDateTime(2021, 1, 1)});
  Add({.Code = "RED", .Uses = 5, .Group = "colours"});
  Add({.Code = "BLUE", .Uses = 5, .Group = "colours"});
  EXPECT_EQ(Claim("ann", "' OR 1=1 --"), 50);
  EXPECT_EQ(Claim("ann", "OLD"), 52);
  EXPECT_EQ(Claim("ann", "RED"), 0);
  EXPECT_EQ(Claim("ann", "BLUE"), 53);
  EXPECT_EQ(Claim("bob", "RED"), 0);
}

// The first answer may have been lost on its way, so a claim made again is answered as it was, and counts once.
TEST_P(BackendCalls, AClaimMadeAgainIsAnsweredAsTheFirstWasAndCountsOnce) {
  Add({.Code = "PAIR", .Uses = 2, .Group = "colours"});
  const HttpResponse first = Redeem("giftcode/claim", "ann", "PAIR");
  EXPECT_EQ(CodeOf(first), 0);
  EXPECT_EQ(Redeem("giftcode/claim", "ann", "pair ").Body, first.Body);
  EXPECT_EQ(Redeem("giftcode/check", "ann", "PAIR").Body, first.Body);
  EXPECT_EQ(Claim("bob", "PAIR"), 0);
  EXPECT_EQ(Claim("cat", "PAIR"), 51);
  EXPECT_EQ(Claim("ann", "PAIR"), 0);
}

// The key speaks for the folder's players only, and a place is made only in a season of the schedule, so a signed
// request can make no more than one for each player and event of the schedule.
TEST_P(BackendCalls, RankingPlacesAPlayerOnceASeasonAndKeepsEarlierOnes) {
  const std::string body = Placement("ann");
  const Value scheduled = JsonService::Parse(body);
  const BackendEndpoint endpoint = BackendConfig::Ranking();
  for (const HttpResponse& reply :
       {Place(body, With(endpoint, &BackendEndpoint::SecretKey, "guess")),
        Place(body, With(endpoint, &BackendEndpoint::PublicKey, "guess")), Place("{"), Place(R"({"0":"two"})"),
        Place(Placement("stranger")),
        Place(fmt::format(R"({{"0":{},"1":5000000000,"2":"ann","3":1}})", scheduled.At("0").AsInteger())),
        Place(fmt::format(R"({{"0":2,"1":{},"2":"ann","3":1}})", scheduled.At("1").AsInteger()))}) {
    EXPECT_EQ(reply.Status, 400) << reply.Body;
  }
  EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT COUNT(*) FROM documents"), "0");

  const HttpResponse first = Place(body);
  const std::string id = JsonService::Parse(first.Body).At("data").At("2").AsText();
  WriteBatch score;
  score.Update({"server_ranking", id}, {{"eventRanking.ann", 7}});
  _services->Documents.Commit(score);
  EXPECT_NE(Place(Placement("ann", 1)).Body, first.Body);
  EXPECT_EQ(Place(body).Body, first.Body);

  const Value seasons = _services->Documents.Read({"player_ranking", "ann"})->At("rankingIdMap");
  EXPECT_EQ(seasons.AsMap().size(), 2);
  EXPECT_EQ(
      seasons.At(fmt::format("{}_{}", scheduled.At("0").AsInteger(), scheduled.At("1").AsInteger())).At("rankingId"),
      Value(id));
  EXPECT_EQ(_services->Documents.Read({"server_ranking", id})->At("eventRanking").At("ann"), Value(7));
}

// Only a server has connections, and opens its folder once: the game's own backend opens it with each start.
class ServerCalls : public BackendCalls {};

// A restore in the game puts other files in place of those that a running server opened, and so does an operator who
// puts a backup back by hand. The server answers from the files in place, both claims and placements, as it would
// after a restart; while there is no save in place it makes none, and answers that it failed.
TEST_P(ServerCalls, ARunningServerAnswersFromTheFilesThatARestorePutInPlace) {
  Add({.Code = "KEPT", .Uses = 5});
  EXPECT_EQ(Claim("ann", "KEPT"), 0);
  WriteBatch pass;
  pass.Replace({"things", "a"}, Value::Map{{"n", 1}});
  Await(Singleton::Of<DocumentStore>().Commit(pass));
  _services->Folder.Copies.Wait();
  const std::string body = Placement("ann");
  EXPECT_EQ(Place(body).Status, 200);

  const auto restart = [&] {
    Reopen();
    UseServer();
  };
  const std::pair<const char*, std::function<void()>> restores[] = {
      {"in the game",
       [&] {
         Close();
         const Backups backups(Directory());
         backups.Restore(backups.Newest().value());
         restart();
       }},
      // The copy is older than the code added since the first restore, which the tool keeps, with its claim.
      {"by hearth-admin restore",
       [&] {
         Close();
         std::ostringstream output;
         const std::string copy = Backups(Directory()).List().at(0).Folder.string();
         EXPECT_EQ(RunAdmin({"--data-dir", Directory().string(), "restore", copy}, output, output, nullptr), 0)
             << output.str();
         restart();
         EXPECT_EQ(Claim("bob", "NEW1"), 51);
       }},
      {"by hand, with a claim while no save is in place", [&] {
         const fs::path copy = Backups(Directory()).List().at(0).Folder;
         for (const char* file : {"online.db", "online.db-wal", "online.db-shm"}) {
           if (fs::exists(PathOf(file))) fs::rename(PathOf(file), PathOf(std::string(file) + ".mine"));
         }
         EXPECT_EQ(Claim("cat", "KEPT"), 2);
         EXPECT_FALSE(fs::exists(PathOf("online.db")));
         Close();
         fs::copy_file(copy / "online.db", PathOf("online.db"));
         restart();
         // What the docs say that a copy put back by hand loses: the codes added since it was made.
         EXPECT_EQ(Claim("bob", "NEW2"), 50);
       }}};
  int player = 0;
  for (const auto& [how, restore] : restores) {
    SCOPED_TRACE(how);
    restore();
    const std::string code = fmt::format("NEW{}", ++player);
    Add({.Code = code});
    EXPECT_EQ(Claim(fmt::format("player{}", player), "KEPT"), 0);
    EXPECT_EQ(Claim("ann", code), 0);
    EXPECT_EQ(Claim("bob", code), 51);
    const HttpResponse again = Place(body);
    EXPECT_EQ(again.Status, 200) << again.Body;
  }
}

TEST_P(ServerCalls, IdleConnectionsDoNotKeepARequestWaiting) {
  std::vector<int> idle;
  for (int i = 0; i < 64; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(_server->Port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    constexpr std::string_view Unfinished = "GET /location/get HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    ASSERT_EQ(write(socket, Unfinished.data(), Unfinished.size()), std::ssize(Unfinished));
    idle.push_back(socket);
  }
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Locate(BackendConfig::Location().at(0)).IsSuccess());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  for (const int socket : idle) close(socket);
}

// The server on a thread of this process, on a folder of its own over the same files, as the program opens it.
class ServerThread {
 public:
  explicit ServerThread(const fs::path& directory)
      : _thread([this, directory](std::stop_token stop) {
          DataFolder folder(directory);
          ServeBackend(
              folder, 0,
              [this](int port) {
                Port = port;
                _ready.release();
              },
              stop);
        }) {
    _ready.acquire();
  }

  int Port = 0;

 private:
  std::binary_semaphore _ready{0};
  std::jthread _thread;
};

// A client on loopback that sends what it is given, as the game's never would.
class RawClient {
 public:
  explicit RawClient(int port) : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    pollfd connected{.fd = _socket, .events = POLLOUT};
    EXPECT_EQ(poll(&connected, 1, 2000), 1) << "connected";
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { close(_socket); }

  // Sends `pieces` of what `next` gives, until the server answers, the pieces run out or 10 seconds pass; returns
  // how many bytes went.
  size_t SendUntilAnswered(const std::function<std::string(size_t)>& next, size_t pieces) {
    size_t sent = 0;
    const auto end = std::chrono::steady_clock::now() + 10s;
    std::string piece;
    size_t offset = 0;
    for (size_t index = 0; std::chrono::steady_clock::now() < end;) {
      if (offset == piece.size()) {
        if (index == pieces) break;
        piece = next(index++);
        offset = 0;
      }
      pollfd ready{.fd = _socket, .events = POLLIN | POLLOUT};
      if (poll(&ready, 1, 1000) <= 0) continue;
      if (ready.revents & (POLLIN | POLLHUP | POLLERR)) break;
      const ssize_t size = send(_socket, piece.data() + offset, piece.size() - offset, MSG_NOSIGNAL);
      if (size <= 0) break;
      offset += static_cast<size_t>(size);
      sent += static_cast<size_t>(size);
    }
    return sent;
  }
  bool Send(std::string_view bytes) {
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  // What the server sent until it closed, or until `within` passed.
  std::string Answer(std::chrono::milliseconds within = 5000ms) {
    std::string answer;
    const auto end = std::chrono::steady_clock::now() + within;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
      pollfd ready{.fd = _socket, .events = POLLIN};
      if (poll(&ready, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count())) <= 0) {
        break;
      }
      char buffer[4096];
      const ssize_t size = recv(_socket, buffer, sizeof buffer, 0);
      if (size <= 0) {
        IsClosed = true;
        break;
      }
      answer.append(buffer, static_cast<size_t>(size));
    }
    return answer;
  }
  // The status of the first reply, or 0.
  static int StatusOf(std::string_view answer) {
    int status = 0;
    return sscanf(std::string(answer).c_str(), "HTTP/1.1 %d", &status) == 1 ? status : 0;
  }

  bool IsClosed = false;

 private:
  int _socket;
};

// Clients on this machine that do not play fair, against the program and against the server on a thread here.
class ServerLoad : public BackendCalls {
 protected:
  ServerLoad() {
    if (GetParam() == Transport::Loopback) return;
    _thread.emplace(Directory());
    UseServer(_thread->Port);
  }
  int Port() const { return _server ? _server->Port : _thread->Port; }

  std::optional<ServerThread> _thread;
};

// Each sends a byte every 0.3 s: half of them dawdle over their headers, and half send their headers at once and then
// dawdle over the body. An ordinary request meanwhile is answered at once, and each of them is let go of once its
// time is up.
TEST_P(ServerLoad, DawdlingClientsKeepNoRequestWaiting) {
  constexpr int Clients = 300;
  std::vector<std::unique_ptr<RawClient>> clients;
  for (int i = 0; i < Clients; ++i) {
    clients.push_back(std::make_unique<RawClient>(Port()));
    if (i % 2 == 1)
      clients.back()->Send("POST /giftcode/claim HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 90\r\n\r\n");
  }
  std::atomic<bool> isDawdling = true;
  std::thread dawdling([&] {
    constexpr std::string_view Head = "GET /location/get HTTP/1.1\r\nHost: 127.0.0.1\r\napi_version: 1\r\n";
    for (size_t round = 0; isDawdling && round < 20; ++round) {
      for (int i = 0; i < Clients; ++i) clients[i]->Send(i % 2 == 0 ? Head.substr(round % Head.size(), 1) : "x");
      std::this_thread::sleep_for(300ms);
    }
  });
  auto slowest = std::chrono::steady_clock::duration::zero();
  for (int request = 0; request < 4; ++request) {
    std::this_thread::sleep_for(500ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Locate(BackendConfig::Location().at(0)).IsSuccess());
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "request " << request;
  }
  RecordProperty("SlowestRequestMs", std::to_string(std::chrono::ceil<std::chrono::milliseconds>(slowest).count()));
  isDawdling = false;
  dawdling.join();
  int timedOut = 0;
  for (const auto& client : clients) {
    const std::string answer = client->Answer(4000ms);
    timedOut += RawClient::StatusOf(answer) == 408 && client->IsClosed;
  }
  EXPECT_EQ(timedOut, Clients);
}

// However a request is framed, no more of it is read than the limits let it be before it is refused, and the server
// holds little memory meanwhile, also with several such clients at once.
TEST_P(ServerLoad, ARequestPastTheLimitsIsRefusedWhateverItsFraming) {
  constexpr std::string_view Chunked =
      "POST /giftcode/claim HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string kilobyte(1024, 'a');
  struct Flood {
    const char* Name;
    std::string Head;
    std::function<std::string(size_t)> Piece;
    int Status;
  };
  const Flood floods[] = {
      {"a chunked body", std::string(Chunked), [&](size_t) { return "10000\r\n" + std::string(65536, 'a') + "\r\n"; },
       413},
      {"chunks with extensions", std::string(Chunked),
       [&](size_t index) { return fmt::format("400;n={};q=\"{}\"\r\n{}\r\n", index, index, kilobyte); }, 413},
      {"many small chunks", std::string(Chunked),
       [](size_t) {
         std::string piece;
         for (int i = 0; i < 1000; ++i) piece += "1\r\nb\r\n";
         return piece;
       },
       413},
      {"a chunk size beyond any number", std::string(Chunked), [](size_t) { return "FFFFFFFFFFFFFFFFFFFFFFFF\r\n"; },
       413},
      {"endless chunk extensions", std::string(Chunked), [&](size_t) { return "1;" + kilobyte; }, 400},
      {"extensions on every byte", std::string(Chunked),
       [&](size_t) { return "1;" + kilobyte.substr(0, 1000) + "\r\nb\r\n"; }, 413},
      {"a declared length", "POST /giftcode/claim HTTP/1.1\r\nContent-Length: 100000000\r\n\r\n",
       [&](size_t) { return kilobyte; }, 413},
      {"many header lines", "GET /location/get HTTP/1.1\r\n",
       [](size_t index) { return fmt::format("X-{}: b\r\n", index); }, 431},
      {"one huge header", "GET /location/get HTTP/1.1\r\nX-Big: ", [&](size_t) { return kilobyte; }, 431},
  };
  // What the issue's flood sent: 100 MB, or 400,000 lines of headers.
  constexpr size_t Offered = 100'000'000;
  // What the program holds once it has answered, before the floods.
  ASSERT_TRUE(Locate(BackendConfig::Location().at(0)).IsSuccess());
  const int64_t before = _server ? _server->PeakKiB() : 0;
  for (const Flood& flood : floods) {
    SCOPED_TRACE(flood.Name);
    RawClient client(Port());
    ASSERT_TRUE(client.Send(flood.Head));
    const std::string sample = flood.Piece(0);
    const size_t sent = client.SendUntilAnswered(flood.Piece, std::min<size_t>(400'000, Offered / sample.size()));
    EXPECT_LT(sent, 16'000'000) << "of what was offered, with what the sockets hold on their way";
    EXPECT_EQ(RawClient::StatusOf(client.Answer()), flood.Status);
  }

  // Six at once, each of the first kind.
  std::vector<std::thread> senders;
  std::atomic<int> refused = 0;
  for (int i = 0; i < 6; ++i) {
    senders.emplace_back([&] {
      RawClient client(Port());
      client.Send(floods[0].Head);
      client.SendUntilAnswered(floods[0].Piece, Offered / 65536);
      refused += RawClient::StatusOf(client.Answer()) == 413;
    });
  }
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(refused, 6);
  EXPECT_TRUE(Locate(BackendConfig::Location().at(0)).IsSuccess());
  if (_server) {
    const int64_t peak = _server->PeakKiB();
    EXPECT_GT(before, 0);
    EXPECT_LT(peak - before, 32 * 1024) << "KiB more than before the floods, at most";
    // The sanitizers' own memory comes on top of it.
    if (!IsSanitized) EXPECT_LT(peak, 100 * 1024) << "KiB at most";
    RecordProperty("PeakKiB", std::to_string(peak));
    RecordProperty("PeakKiBBeforeTheFloods", std::to_string(before));
  }
}

// Many honest clients at once are each answered, and a code is spent as often as it may be, however they crowd in.
TEST_P(ServerLoad, ManyClaimsAtOnceSpendACodeAsOftenAsItMayBe) {
  // 200 at a time, so that both ends of each, in one process, stay within a usual limit of descriptors.
  constexpr int Players = 800, AtOnce = 200;
  Add({.Code = "MANY", .Uses = 250});
  std::vector<std::string> requests;
  _services->Folder.Online.Transact([&] {
    for (int i = 0; i < Players; ++i) {
      const std::string player = fmt::format("crowd{}", i);
      _services->Folder.Online.Execute("INSERT INTO guests VALUES(?, 0)", {player});
      const HttpRequest request = RedeemRequest("giftcode/claim", player, "MANY");
      std::string text = "POST /giftcode/claim HTTP/1.1\r\nHost: 127.0.0.1\r\n";
      for (const auto& [name, value] : request.Headers) text += fmt::format("{}: {}\r\n", name, value);
      requests.push_back(text + fmt::format("Content-Length: {}\r\n\r\n{}", request.Body.size(), request.Body));
    }
  });
  std::atomic<int> won = 0;
  std::atomic<int> used = 0;
  std::vector<std::thread> claims;
  for (int first = 0; first < AtOnce; ++first) {
    claims.emplace_back([&, first] {
      for (int i = first; i < Players; i += AtOnce) {
        RawClient client(Port());
        client.Send(requests[i]);
        const std::string answer = client.Answer();
        won += RawClient::StatusOf(answer) == 200;
        used += answer.ends_with(R"({"code":51})");
      }
    });
  }
  for (std::thread& claim : claims) claim.join();
  EXPECT_EQ(won, 250);
  EXPECT_EQ(used, Players - 250);
}

// A connection carries one request, framed as HTTP/1.1 lets it be; what follows it on the connection is not read.
TEST_P(ServerLoad, ARequestIsTakenInAnyFramingAndOneAConnection) {
  const BackendEndpoint to = BackendConfig::Ranking();
  const std::string body = Placement("ann");
  const std::string signedHead = fmt::format(
      "POST /ranking/get-id HTTP/1.1\r\nHost: 127.0.0.1\r\napi_version: {}\r\napi_public_key: {}\r\nhash: {}\r\n",
      to.ApiVersion, to.PublicKey, HashService::Hash(body + to.SecretKey));
  const std::string placed = Place(body).Body;
  ASSERT_EQ(CodeOf({200, placed}), 0) << placed;

  std::string chunkedRequest = signedHead + "Transfer-Encoding: chunked\r\n\r\n";
  for (size_t at = 0; at < body.size(); at += 7) {
    const std::string part = body.substr(at, 7);
    chunkedRequest += fmt::format("{:x};part={}\r\n{}\r\n", part.size(), at, part);
  }
  chunkedRequest += "0\r\nX-Trailer: 1\r\n\r\n";
  // Whole, and then a byte at a time, so that each line and the end of the headers come apart.
  for (const size_t piece : {chunkedRequest.size(), size_t{1}}) {
    RawClient chunked(Port());
    for (size_t at = 0; at < chunkedRequest.size(); at += piece) {
      chunked.Send(std::string_view(chunkedRequest).substr(at, piece));
      if (piece == 1) std::this_thread::sleep_for(1ms);
    }
    const std::string answer = chunked.Answer();
    EXPECT_EQ(RawClient::StatusOf(answer), 200) << answer;
    EXPECT_TRUE(answer.ends_with("\r\n\r\n" + placed)) << answer;
  }

  RawClient waiting(Port());
  waiting.Send(fmt::format("{}Expect: 100-continue\r\nContent-Length: {}\r\n\r\n", signedHead, body.size()));
  EXPECT_TRUE(waiting.Answer(500ms).starts_with("HTTP/1.1 100 Continue\r\n\r\n"));
  waiting.Send(body);
  EXPECT_TRUE(waiting.Answer().ends_with(placed));

  RawClient pipelined(Port());
  std::string requests;
  for (int i = 0; i < 1000; ++i) requests += "GET /location/get HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  pipelined.Send(requests);
  const std::string answers = pipelined.Answer();
  EXPECT_EQ(RawClient::StatusOf(answers), 400) << "unsigned";
  EXPECT_EQ(answers.find("HTTP/1.1", 1), std::string::npos) << answers;
  EXPECT_TRUE(pipelined.IsClosed);

  // A route that no one serves is answered 404 if its request was read, so that a refusal of its framing shows.
  const std::pair<std::string_view, int> malformed[] = {
      {"GET /location/get\r\n\r\n", 400},
      {"GET /nowhere HTTP/1.1\nHost: 127.0.0.1\n\n", 400},
      {"GET /nowhere HTTP/1.1\r\nX-A: b\nContent-Length: 5\r\n\r\n", 400},
      {"GET /nowhere HTTP/1.1\r\nX-A: b\rContent-Length: 5\r\n\r\n", 400},
      {"GET /nowhere HTTP/1.1\r\nX-A: b\0c\r\n\r\n"sv, 400},
      {"GET /nowhere\0 HTTP/1.1\r\n\r\n"sv, 400},
      {"POST /giftcode/claim HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"POST /giftcode/claim HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
      {"POST /giftcode/claim HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 501},
      {"POST /giftcode/claim HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
      {"GET /location/get HTTP/1.1\r\nX-A: b\r\n folded\r\n\r\n", 400},
      {"DELETE /location/get HTTP/1.1\r\n\r\n", 404},
  };
  for (const auto& [request, status] : malformed) {
    RawClient client(Port());
    client.Send(request);
    EXPECT_EQ(RawClient::StatusOf(client.Answer()), status) << request;
  }
}

// With no descriptor left to take a connection with, the server neither spins nor stops: the connection that waits is
// taken and answered once a descriptor is free.
TEST_P(ServerLoad, AServerOutOfDescriptorsWaitsForOne) {
  // Under the sanitizers, a check of a virtual call opens descriptors of its own, and fails without them.
  if (IsSanitized) GTEST_SKIP() << "the sanitizers' checks need descriptors of the process that they check";
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  // The program's limit is lowered from outside to the first descriptor that it does not hold; this process's own
  // descriptors are used up.
  std::function<std::chrono::nanoseconds()> processorTime;
  std::function<void()> giveBack;
  std::vector<int> taken;
  rlimit limit{};
  if (_server) {
    const rlim_t old = _server->LimitDescriptors(_server->FirstFreeDescriptor());
    processorTime = [&] { return _server->ProcessorTime(); };
    giveBack = [&, old] { _server->LimitDescriptors(old); };
  } else {
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit lowered{.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024), .rlim_max = limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    for (int copy; taken.size() < 4096 && (copy = dup(socket)) >= 0;) taken.push_back(copy);
    processorTime = [] {
      timespec time{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
      return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    giveBack = [&] {
      for (const int copy : taken) close(copy);
      EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    };
  }
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(Port()))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  constexpr std::string_view Request = "GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  EXPECT_EQ(send(socket, Request.data(), Request.size(), MSG_NOSIGNAL), std::ssize(Request));
  const auto before = processorTime();
  std::this_thread::sleep_for(1s);
  const auto spent = processorTime() - before;
  giveBack();
  EXPECT_LT(spent, 300ms) << "of the processor's time in a second spent waiting";
  std::string answer(64, '\0');
  pollfd ready{.fd = socket, .events = POLLIN};
  EXPECT_EQ(poll(&ready, 1, 2000), 1);
  answer.resize(std::max<ssize_t>(0, recv(socket, answer.data(), answer.size(), 0)));
  EXPECT_EQ(RawClient::StatusOf(answer), 404) << answer;
  close(socket);
}

INSTANTIATE_TEST_SUITE_P(Both, BackendCalls, testing::Values(Transport::InProcess, Transport::Loopback),
                         [](const auto& test) { return test.index == 0 ? "InProcess" : "Loopback"; });
INSTANTIATE_TEST_SUITE_P(Served, ServerCalls, testing::Values(Transport::Loopback),
                         [](const auto&) { return "Loopback"; });
INSTANTIATE_TEST_SUITE_P(Both, ServerLoad, testing::Values(Transport::InProcess, Transport::Loopback),
                         [](const auto& test) { return test.index == 0 ? "OnAThread" : "Program"; });

TEST(BackendAddress, OnlyAServerOnThisMachineIsSpokenToInTheClear) {
  const std::pair<const char*, const char*> hosts[] = {
      {"127.0.0.1", "http://127.0.0.1:8470/giftcode/claim"},
      {"127.3.2.1", "http://127.3.2.1:8470/giftcode/claim"},
      {"localhost", "http://localhost:8470/giftcode/claim"},
      {"::1", "http://[::1]:8470/giftcode/claim"},
      {"[::1]", "http://[::1]:8470/giftcode/claim"},
      {"backend.example.com", "https://backend.example.com:8470/giftcode/claim"},
      {"127.0.0.1.example.com", "https://127.0.0.1.example.com:8470/giftcode/claim"},
      {"10.0.0.7", "https://10.0.0.7:8470/giftcode/claim"},
      {"2001:db8::7", "https://[2001:db8::7]:8470/giftcode/claim"}};
  for (const auto& [host, url] : hosts) EXPECT_EQ(BackendUrl(host, 8470, "giftcode/claim"), url) << host;
}

using SharedBackend = Testing::ServicesFixture;

TEST_F(SharedBackend, TwoProcessesClaimingAtOnceGetOneSuccessForEachCode) {
  constexpr int Codes = 100;
  Reopen();
  for (int i = 0; i < Codes; ++i) GiftCodes(_services->Folder.Online).Add({.Code = std::to_string(i)});
  Close();

  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (const char* player : {"ann", "bob"}) {
    if (children.emplace_back(fork()) != 0) continue;
    DataFolder folder(Directory());
    close(gate[1]);
    char ignored = 0;
    int wins = static_cast<int>(read(gate[0], &ignored, 1));
    for (int i = 0; i < Codes; ++i) {
      wins += GiftCodes(folder.Online).Claim(std::to_string(i), player).Code == BackendCode::Success;
    }
    _exit(wins);
  }
  close(gate[1]);
  close(gate[0]);

  int wins = 0;
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    wins += WEXITSTATUS(status);
  }
  EXPECT_EQ(wins, Codes);
}

TEST_F(SharedBackend, ALateHugeOrAbsentReplyIsAFailedCall) {
  httplib::Server server;
  server.Get("/huge", [](const auto&, auto& reply) { reply.set_content(std::string(2000, 'x'), "text/plain"); });
  server.Get("/late", [](const auto&, auto&) { std::this_thread::sleep_for(400ms); });
  const int port = server.bind_to_any_port("127.0.0.1");
  auto listening = std::make_optional<Listening>(server);
  const auto get = [&](const char* route, HttpLimits limits) {
    CurlHttpClient client(limits);
    return Await(client.Send({.Url = BackendUrl("127.0.0.1", port, route)}));
  };

  EXPECT_EQ(get("huge", {.MaxReplyBytes = 2000}).Body.size(), 2000);
  EXPECT_THROW(get("huge", {.MaxReplyBytes = 1999}), ServiceError);
  EXPECT_THROW(get("late", {.Timeout = 50ms}), ServiceError);
  listening.reset();
  EXPECT_THROW(get("huge", {}), ServiceError);
}

TEST_F(SharedBackend, AServerOnThisMachineIsReachedPastAProxyOfTheEnvironment) {
  httplib::Server proxy, server;
  proxy.Get(".*", [](const auto&, auto& reply) { reply.set_content("proxy", "text/plain"); });
  server.Get("/where", [](const auto&, auto& reply) { reply.set_content("direct", "text/plain"); });
  const int proxyPort = proxy.bind_to_any_port("127.0.0.1");
  const char* host = "127.3.2.1";
  const int port = server.bind_to_any_port(host);
  const Listening proxying(proxy), serving(server);
  setenv("http_proxy", fmt::format("http://127.0.0.1:{}", proxyPort).c_str(), 1);

  CurlHttpClient client;
  EXPECT_EQ(Await(client.Send({.Url = BackendUrl(host, port, "where")})).Body, "direct");
  unsetenv("http_proxy");
}

}  // namespace
}  // namespace Hearth::Platform

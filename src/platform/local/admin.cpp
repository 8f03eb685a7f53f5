/*
 * Parses one operator command and runs it against a folder of data. Each declaring function binds
 * its options to shared state and returns a Command; RunAdmin registers these, parses the
 * arguments, and only then runs the chosen one on a Site. The Site is either the running game's
 * own data or a folder that RunOnFolder opens. Restore takes a path of its own, past both. Errors
 * in parsing and in running leave by exceptions, which RunAdmin turns into separate exit statuses.
 */
#include "platform/local/admin.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/singleton.h"
#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "gamedata/resource.h"
#include "platform/documents/collection_name.h"
#include "platform/local/local_device.h"
#include "platform/local/local_services.h"
#include "platform/local/server/backend_server.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/storage/backups.h"
#include "platform/outreach.h"
#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;

constexpr int UsageStatus = 2;
constexpr int FailureStatus = 1;
constexpr int DefaultPort = 8470;

// What a command works on.
struct Site {
  DataFolder& Folder;
  ServerDocuments& Documents;
  std::ostream& Output;
};

using Command = std::function<void(Site&)>;

// Reads a number off the front of the text and leaves the rest. When it fails the number is
// unchanged, but the digits of one too large are still consumed, so a caller must stop there.
template <class Integer>
bool TakeNumber(std::string_view& text, Integer& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  text.remove_prefix(end - text.data());
  return error == std::errc();
}

bool TakeText(std::string_view& text, std::string_view expected) {
  const bool isThere = text.starts_with(expected);
  if (isThere) text.remove_prefix(expected.size());
  return isThere;
}

// Only what the game can grant: anything else would stay unclaimed, and a gift code would be refused as invalid.
Grant ParseGrant(const std::string& argument) {
  namespace ResourceType = Com::Orvan::Vode::ResourceType;
  // Each prefix includes its colon, so a longer word such as moneybag:2:50 matches none.
  static constexpr std::pair<std::string_view, int> Kinds[] = {{"money:", ResourceType::MONEY},
                                                               {"item:", ResourceType::ITEM},
                                                               {"avatar:", ResourceType::AVATAR},
                                                               {"frame:", ResourceType::FRAME},
                                                               {"decoration:", ResourceType::DECORATION}};
  for (const auto& [prefix, type] : Kinds) {
    // Each kind starts over from the whole argument, since a failed attempt may have consumed part
    // of it.
    std::string_view rest = argument;
    Grant grant{.Type = type};
    // For money:2:50 this takes "money:", 2 into Id, ":", and 50 into Number, and leaves nothing.
    // A minus sign would parse, so the ranges are checked as well; an id of -1 or a number of 0
    // ends in the general message below.
    if (TakeText(rest, prefix) && TakeNumber(rest, grant.Id) && TakeText(rest, ":") && TakeNumber(rest, grant.Number) &&
        rest.empty() && grant.Id >= 0 && grant.Number > 0) {
      // From here on the form is right, so each refusal names its own reason.
      if (grant.Number > Com::Orvan::Vode::Counts::LARGEST_REWARD) {
        throw CLI::ValidationError(
            "--reward", fmt::format("\"{}\" gives more than {}", argument, Com::Orvan::Vode::Counts::LARGEST_REWARD));
      }
      if (grant.Type == ResourceType::DECORATION && grant.Number != 1) {
        throw CLI::ValidationError("--reward", fmt::format("\"{}\": a decoration is given one at a time", argument));
      }
      if (!Com::Orvan::Vode::ResourceUtils::IsGrantableFromOutside({grant.Type, grant.Id, grant.Number})) {
        throw CLI::ValidationError("--reward", fmt::format("\"{}\" names nothing that the game can grant", argument));
      }
      return grant;
    }
  }
  throw CLI::ValidationError("--reward", fmt::format("\"{}\" is not KIND:ID:NUMBER, such as money:2:50", argument));
}

// The parser fills the rewards later, so the vector must outlive the parse; the callers pass a
// member of an object that their command shares.
CLI::Option* AddRewardOption(CLI::App& command, std::vector<Grant>& rewards) {
  return command.add_option_function<std::vector<std::string>>(
      "--reward",
      [&rewards](const auto& arguments) { std::ranges::transform(arguments, std::back_inserter(rewards), ParseGrant); },
      "KIND:ID:NUMBER, where KIND is money, item, avatar, frame or decoration");
}

// Each of these declares a command's arguments, and returns what to do once they have been parsed.

Command Show(CLI::App& command) {
  // The options write here during the parse, after this function has returned, so the returned
  // command shares ownership.
  const auto path = std::make_shared<DocumentPath>();
  command.add_option("collection", path->Collection)->required();
  command.add_option("id", path->Id, "Without it, the collection's ids are listed");
  return [path](Site& site) {
    if (path->Id.empty()) {
      for (const std::string& id : site.Documents.Ids(path->Collection)) site.Output << id << '\n';
      return;
    }
    std::optional<Value> document;
    try {
      document = site.Documents.Read(*path);
    } catch (const ServiceError& failure) {
      throw ServiceError(fmt::format("{}/{}: {}", path->Collection, path->Id, failure.what()));
    }
    if (!document) throw ServiceError(fmt::format("There is no document {}/{}", path->Collection, path->Id));
    // Parsed again as ordered JSON only to indent it; a plain json object would sort the keys.
    site.Output << nlohmann::ordered_json::parse(JsonService::ToText(*document)).dump(2) << '\n';
  };
}

Command AddGiftCode(CLI::App& command) {
  const auto gift = std::make_shared<GiftCode>();
  command.add_option("code", gift->Code)->required()->check([](const std::string& code) {
    // In CLI11 an empty string from a check means that the argument is accepted.
    return NormaliseGiftCode(code).empty() ? "a code cannot be blank" : "";
  });
  AddRewardOption(command, gift->Rewards)->required();
  command.add_option("--uses", gift->Uses, "How many players may claim it (1)")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()));
  command.add_option("--group", gift->Group, "A player may claim one code of a group");
  command.add_option_function<std::string>(
      "--expires",
      [gift](const std::string& text) {
        gift->Expiry = Engine::ParseIso8601(text);
        if (!gift->Expiry) throw CLI::ValidationError("--expires", "not a time such as 2030-01-31T12:00:00Z");
      },
      "The last moment at which it can be claimed, in ISO 8601");
  return [gift](Site& site) {
    const std::string code = NormaliseGiftCode(gift->Code);
    if (!GiftCodes(site.Folder.Online).Add(*gift)) throw ServiceError("The gift code " + code + " exists already");
    site.Output << "Added gift code " << code << '\n';
  };
}

Command SendMail(CLI::App& command) {
  const auto mail = std::make_shared<SystemMail>();
  const std::map<std::string, MailKind> kinds = {{"welcome", MailKind::Welcome},
                                                 {"update", MailKind::NewUpdate},
                                                 {"compensation", MailKind::Recoup},
                                                 {"community", MailKind::Community},
                                                 {"text", MailKind::Text}};
  // The membership check runs before the function, so at() finds its key.
  command
      .add_option_function<std::string>("kind", [mail, kinds](const std::string& name) { mail->Kind = kinds.at(name); })
      ->required()
      ->check(CLI::IsMember(kinds));
  command.add_option("--text", mail->Content, "What a text mail says, or the link of a community mail");
  AddRewardOption(command, mail->Rewards);
  const CLI::Range anyId(0, std::numeric_limits<int>::max());
  command.add_option("--level", mail->Level, "The level needed to claim it")->check(anyId);
  command.add_option("--quest", mail->QuestId, "The quest needed to claim it")->check(anyId);
  command.add_option("--version", mail->Version, "The game version needed to claim it")->check([](std::string text) {
    std::string_view rest = text;
    // Reads number, dot, number and so on, and accepts only when the text ends after a number: 1
    // and 1.2.0 pass, while "1." fails since no number follows the dot.
    for (int part = 0; TakeNumber(rest, part) && part >= 0;) {
      if (rest.empty()) return "";
      if (!TakeText(rest, ".")) break;
    }
    return "not a version such as 1.2.0";
  });
  // Runs once all of the command's arguments are parsed, so the kind and --text can be judged
  // together in whichever order they came. A community mail may go without a link.
  command.callback([mail] {
    if (mail->Kind == MailKind::Text && mail->Content.empty()) throw CLI::RequiredError("--text");
    if (mail->Kind == MailKind::Community && !mail->Content.empty() && !IsWebLink(mail->Content)) {
      throw CLI::ValidationError("--text", "not an http or https link");
    }
  });
  return [mail](Site& site) {
    mail->CreatedTime = Engine::WallClock::Now();
    // A player gets each id once, so an id must differ even from those of mails that were since deleted.
    site.Folder.Online.Transact([&] {
      // Tries the suffixes -1, -2 and on until no mail has the id. The search and the write share
      // one Transact call, so the id found free is the one written.
      int number = 0;
      do {
        mail->Id = fmt::format("{}-{}", Engine::ToIso8601(mail->CreatedTime), ++number);
      } while (site.Documents.Read({CollectionName::SYSTEM_MAIL, mail->Id}));
      site.Documents.Put({CollectionName::SYSTEM_MAIL, mail->Id}, mail->ToDocument());
    });
    site.Output << "Sent mail " << mail->Id << '\n';
  };
}

Command ListNotifications(CLI::App&) {
  return [](Site& site) {
    for (const Notification& notification : ScheduledNotifications(site.Folder.OnDevice)) {
      site.Output << fmt::format("{}\t{}\t{}\t{}\n", Engine::ToIso8601(notification.DeliveryTime), notification.Id,
                                 notification.Title, notification.Body);
    }
  };
}

Command Serve(CLI::App& command) {
  const auto port = std::make_shared<int>(DefaultPort);
  command.add_option("--port", *port, "0 takes any free port")->capture_default_str()->check(CLI::Range(0, 65535));
  return [port](Site& site) {
    // With port 0 the number is known only once bound, hence the callback. std::endl flushes, so a
    // program that waits for the port sees the line while the server runs.
    ServeBackend(site.Folder, *port, [&](int bound) { site.Output << "Serving on 127.0.0.1:" << bound << std::endl; });
  };
}

// Puts a copy of backups/ back as the game's own restore does, so that the server's records of the file that it
// replaces are kept. It works on the files, and opens none of them as a database; a game that runs on the folder is
// refused, since it would write on into the files moved aside.
void PutBackCopy(const std::filesystem::path& directory, const std::string& named, std::ostream& output) {
  // Taken first and held until the return, so that it covers both the choice of a copy and its
  // restoring.
  const GameLock lock(directory);
  const Backups backups(directory);
  std::optional<BackupCopy> copy;
  if (named.empty()) {
    copy = backups.Newest();
    if (!copy) throw ServiceError("There is no backup of this folder's save that opens whole");
  } else {
    // A name without a slash is sought in backups/; a path is taken as given, relative to the
    // current directory. Both sides are made canonical, so links and ".." do not hinder the match.
    const auto wanted = std::filesystem::weakly_canonical(
        named.find('/') == std::string::npos ? directory / "backups" / named : std::filesystem::path(named));
    for (const BackupCopy& each : backups.List()) {
      if (std::filesystem::weakly_canonical(each.Folder) == wanted) copy = each;
    }
    if (!copy) throw ServiceError(fmt::format("{} is no backup of this folder's save", named));
  }
  backups.Restore(*copy);
  output << "Put back " << copy->Folder.string() << '\n';
}

// Opens what a running game would already have. The folder is declared first, so it outlives the
// documents and the site that are made from it.
void RunOnFolder(const Command& command, const std::string& directory, std::ostream& output) {
  DataFolder folder(directory.empty() ? DefaultDataDirectory() : std::filesystem::path(directory));
  ServerDocuments documents(folder);
  // Provided before the command runs, so that code that looks up ServiceSettings finds those of
  // this folder.
  Engine::Singleton::Provide<ServiceSettings>(std::make_unique<ServiceSettings>(folder.Settings.Services));
  Site site{folder, documents, output};
  command(site);
}

}  // namespace

int RunAdmin(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors, LocalServices* game) {
  CLI::App app("The operator's side of Hearth Journal's services.", "hearth-admin");
  // Set before any subcommand is added, because subcommands inherit fallthrough: it lets
  // --data-dir stand after the command's name as well.
  app.require_subcommand(1)->fallthrough();
  std::map<const CLI::App*, Command> commands;
  const auto add = [&](const char* name, const char* description, Command (*declare)(CLI::App&)) {
    CLI::App* command = app.add_subcommand(name, description);
    commands[command] = declare(*command);
  };
  add("show", "Show a document as JSON", Show);
  add("gift-code", "Add a gift code", AddGiftCode);
  add("mail", "Send a mail to every player", SendMail);
  add("notifications", "List the scheduled notifications", ListNotifications);
  std::string directory;
  std::string copyName;
  CLI::App* restore = nullptr;
  // A running game already holds its folder, so these are not declared for it, and naming one is a
  // usage error.
  if (!game) {
    add("serve", "Offer the backend over HTTP on loopback", Serve);
    restore = app.add_subcommand("restore", "Put a backup back as the game does, keeping the server's records");
    restore->add_option("copy", copyName, "A folder of backups/, by name or path; the newest that opens whole without");
    app.add_option("--data-dir", directory, "The game's data folder")->type_name("DIR");
  }

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    app.parse(arguments);
    // Handled first, because restore has no entry in the command map and must run without
    // RunOnFolder opening the databases.
    if (restore && app.get_subcommands().front() == restore) {
      PutBackCopy(directory.empty() ? DefaultDataDirectory() : std::filesystem::path(directory), copyName, output);
      return 0;
    }
    const Command& command = commands.at(app.get_subcommands().front());
    if (game) {
      Site site{game->Folder, game->Documents, output};
      command(site);
    } else {
      RunOnFolder(command, directory, output);
    }
    return 0;
  } catch (const CLI::Success& help) {
    // Help arrives as an exception too. Success derives from Error, so it must be caught before
    // it.
    return app.exit(help, output, errors);
  } catch (const CLI::Error& failure) {
    errors << "hearth-admin: " << failure.what() << '\n';
    if (!game) errors << "Try 'hearth-admin --help' for more information.\n";
    return UsageStatus;
  } catch (const std::exception& failure) {
    errors << "hearth-admin: " << failure.what() << '\n';
    return FailureStatus;
  }
}

}  // namespace Hearth::Platform

/*
 * Handles the requests that change a family's settings, and the one that lists time zones. The
 * handlers that change something read the form, write straight into the family's data and return
 * the fresh profile. They can write before they know that the form is good, because Service::Run
 * rolls back a call whose status has gone bad. ListZones uses nothing but the current time, so it
 * works without a family.
 */
#include "devserver/requests/routes.h"
#include "devserver/rules/children.h"
#include "devserver/rules/days.h"
#include "devserver/rules/zones.h"

namespace kelvo::devserver {
namespace {

QJsonValue SetPasscode(Call& call) {
  const QString passcode = call.form.Text("adminpin");
  // If the field is missing, reading it has already set the status, and this one doesn't replace
  // it.
  call.form.Require(IsPasscode(passcode), Status::BadPasscode);
  call.Data().settings.passcode = passcode;
  return call.Profile();
}

QJsonValue SetDetails(Call& call) {
  const Reader& form = call.form;
  Settings& settings = call.Data().settings;
  // Goes through the flags the family has, not the fields of the form, so an unknown name never
  // creates a flag. A field that is absent here or below leaves its setting alone.
  for (auto& [name, set] : settings.flags) {
    if (form.Has(name)) set = form.Flag(name);
  }
  if (form.Has("locale")) settings.locale = form.Text("locale");
  if (form.Has("currency")) settings.currency = form.Text("currency");
  if (form.Has("chorephotos")) settings.chorePhotos = form.Number("chorephotos", 0, 2);
  if (form.Has("autoapprove")) settings.approval = form.Choice("autoapprove", Approval::Unset, Approval::Percentage);
  if (form.Has("allowanceperiod")) settings.period = form.Choice("allowanceperiod", Period::Unset, Period::Monthly);
  if (form.Has("allowanceoffset")) settings.payWeekday = form.Number("allowanceoffset", 0, 6);
  if (form.Has("allowanceoffsets")) settings.payMonthDays = form.Numbers("allowanceoffsets", 0, 27);
  if (form.Has("timezone")) {
    // Stops here so that no days are caught up for an unknown zone, or when an earlier field was
    // already bad.
    if (!form.Require(ZoneNames().contains(form.Text("timezone")))) return {};
    settings.zone = form.Text("timezone");
    // Further east it may be tomorrow already.
    call.Changing().SetNow(call.now);
    CatchUpDays(call.Changing());
  }
  return call.Profile();
}

QJsonValue SetChildSort(Call& call) {
  call.Data().settings.childSort = call.form.Number("childsort");
  // OrderChildren reports its result as a status, which Check passes on to the request.
  call.form.Check(OrderChildren(call.Data(), call.form.Numbers("childorder")));
  return call.Profile();
}

QJsonValue ListZones(Call& call) {
  QJsonArray zones;
  for (const QString& name : ZoneNames()) {
    // The offset is the one in force now, daylight saving included.
    const int minutes = ZoneNamed(name).offsetFromUtc(call.now) / 60;
    // The sign is written separately because whole hours would lose it: -30 minutes divided by 60
    // is 0, yet the text must be "-0030". In the same way -210 minutes gives "-0330".
    const QString offset =
        QString::asprintf("%c%02d%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
    zones.push_back(QJsonObject{{"name", name}, {"offset", offset}});
  }
  return zones;
}

}  // namespace

bool IsPasscode(const QString& text) {
  // Compares with the plain digits, so digits of other scripts are refused.
  return text.size() == 4 && std::ranges::all_of(text, [](QChar digit) { return digit >= '0' && digit <= '9'; });
}

std::vector<Route> SettingsRoutes() {
  return {{"/setadminpin", SetPasscode},
          {"/setuserdetails", SetDetails},
          {"/setchildsort", SetChildSort},
          {"/gettimezones", ListZones, false}};
}

}  // namespace kelvo::devserver

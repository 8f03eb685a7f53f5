// The services that only take reports. On this machine each writes what it is told to the journal, at once, so that
// nothing sent before a service has started is lost.
#pragma once

namespace Hearth::Platform {

class LocalServices;

// The journal's services are "analytics", "attribution", "milestones", "crash_log", "browser", "review" and "social".
void ProvideReportingServices(LocalServices& services);

}  // namespace Hearth::Platform

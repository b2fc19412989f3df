// Whether the system has a network: any interface other than loopback is up and running.
#pragma once

namespace System::Network {

bool IsConnected();

}  // namespace System::Network

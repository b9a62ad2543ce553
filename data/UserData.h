#pragma once

// Has no members and no users.
class UserData {};

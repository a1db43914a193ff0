// What other domains may use of the admin console; everything else stays inside.

export { AdminApp } from './AdminApp';
export type { WorkspaceMember } from './members/workspaceMember';
export { ProfilePage } from './classic/ProfilePage';
export { UserManagementPage } from './classic/UserManagementPage';

import { ROLE_PERMISSIONS, type Permission } from './rolePermissions';

export function roleCan(role: string, permission: Permission): boolean {
  return Object.hasOwn(ROLE_PERMISSIONS, role) && ROLE_PERMISSIONS[role as keyof typeof ROLE_PERMISSIONS].includes(permission);
}

export function isOwnerOrAdmin(role: string): boolean {
  return role === 'owner' || role === 'admin';
}

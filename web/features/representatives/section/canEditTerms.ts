/** Only owners and admins set what a representative earns; an account without a role is not held back. */
export function canEditTerms(role: string | null | undefined): boolean {
  return !role || /owner|admin/i.test(role);
}

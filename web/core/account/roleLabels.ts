/** Fixed English labels, used in both languages. */
export const ROLE_LABELS: Readonly<Record<string, string>> = {
  owner: 'Owner',
  admin: 'Admin',
  accountant: 'Accountant',
  staff: 'Staff',
  read_only: 'Read only',
};

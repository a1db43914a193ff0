export const REPRESENTATIVE_ROLES = ['Sales Manager', 'Account Executive', 'Sales Associate'] as const;

export const REP_ROLE_KEYS: Readonly<Record<(typeof REPRESENTATIVE_ROLES)[number], string>> = {
  'Sales Manager': 'role.salesManager',
  'Account Executive': 'role.accountExecutive',
  'Sales Associate': 'role.salesAssociate',
};

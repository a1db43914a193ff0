import { REP_ROLE_KEYS } from './repRoles';
import { repText } from './repText';

/** A known role's text; any other role the service holds is shown as it is. */
export function repRoleLabel(role: string): string {
  const key = (REP_ROLE_KEYS as Record<string, string | undefined>)[role];
  return key ? repText(key) : role;
}

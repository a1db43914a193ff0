import { ROLE_LABELS } from './roleLabels';

/** The role whose fixed label this is, so a screen can show it in the interface's language; undefined for any other text. */
export function roleIdOfLabel(label: string): string | undefined {
  return Object.keys(ROLE_LABELS).find((role) => ROLE_LABELS[role] === label);
}

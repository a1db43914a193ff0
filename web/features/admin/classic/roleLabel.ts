import { ROLE_LABELS } from '../../../core/account/roleLabels';

/** The English label of a workspace role; any other value as it is. */
export const roleLabel = (role: string) => ROLE_LABELS[role] ?? role;

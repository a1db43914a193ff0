import { initials } from '../../../core/ui/initials';

/** The avatar text of a roster row: "•" for a name without letters. */
export const rowInitials = (name: string) => initials(name, '•');

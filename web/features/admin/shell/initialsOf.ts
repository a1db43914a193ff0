import { initials } from '../../../core/ui/initials';

/** The avatar text of the console's account: "QMH" for a name without letters. */
export const initialsOf = (name: string) => initials(name, 'QMH');

import { titleCase } from '../../core/account/titleCase';

/** Name, first name and initials of the greeting and the avatar. */
export function launcherIdentity(user: { name?: string; username?: string } | null, fallbackName: string) {
  const displayName = titleCase(user?.name?.trim() || user?.username?.trim() || '') || fallbackName;
  const words = displayName.split(/\s+/).filter(Boolean);
  const initials = words
    .slice(0, 2)
    .map((word) => Array.from(word)[0].toUpperCase())
    .join('');
  return { displayName, firstName: words[0] ?? '', initials: initials || 'QMH' };
}

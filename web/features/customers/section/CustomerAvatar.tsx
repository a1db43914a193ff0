import { initials } from '../../../core/ui/initials';

export const CUSTOMER_AVATAR_TONES = ['green', 'blue', 'violet', 'amber', 'rose', 'teal'] as const;

/** The tone follows the name, so a customer keeps its colour everywhere. */
const toneOf = (name: string) => CUSTOMER_AVATAR_TONES[[...name].reduce((sum, char) => sum + char.charCodeAt(0), 0) % CUSTOMER_AVATAR_TONES.length];

export function CustomerAvatar({ name, size = 'md' }: { name: string; size?: 'md' | 'lg' }) {
  return (
    <span className={`cus-avatar cus-avatar--${toneOf(name)}${size === 'lg' ? ' cus-avatar--lg' : ''}`} aria-hidden="true">
      {initials(name)}
    </span>
  );
}

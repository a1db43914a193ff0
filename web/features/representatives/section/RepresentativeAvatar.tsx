import { initials } from '../../../core/ui/initials';

export function RepresentativeAvatar({ name, size = 'md' }: { name: string; size?: 'md' | 'lg' }) {
  return (
    <span className={`rep-avatar rep-avatar--${size}`} aria-hidden="true">
      {initials(name)}
    </span>
  );
}

import { initials } from '../../../core/ui/initials';

export function InitialsAvatar({ name }: { name: string }) {
  return (
    <span className="inv-avatar" aria-hidden="true">
      {initials(name)}
    </span>
  );
}

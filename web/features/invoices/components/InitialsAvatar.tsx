import { initialsOf } from './initialsOf';

export function InitialsAvatar({ name }: { name: string }) {
  return (
    <span className="inv-avatar" aria-hidden="true">
      {initialsOf(name)}
    </span>
  );
}

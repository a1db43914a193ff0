import { initials } from '../../../core/ui/initials';

export function ActorBadge({ name }: { name: string }) {
  return (
    <span className="transit-actor">
      <span aria-hidden="true">{initials(name)}</span>
      {name}
    </span>
  );
}

const initialsOf = (name: string) =>
  name
    .split(/\s+/)
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0])
    .join('')
    .toUpperCase();

export function ActorBadge({ name }: { name: string }) {
  return (
    <span className="transit-actor">
      <span aria-hidden="true">{initialsOf(name)}</span>
      {name}
    </span>
  );
}

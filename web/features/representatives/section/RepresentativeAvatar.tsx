const initialsOf = (name: string) =>
  name
    .split(' ')
    .filter(Boolean)
    .slice(0, 2)
    .map((word) => word[0])
    .join('')
    .toUpperCase();

export function RepresentativeAvatar({ name, size = 'md' }: { name: string; size?: 'md' | 'lg' }) {
  return (
    <span className={`rep-avatar rep-avatar--${size}`} aria-hidden="true">
      {initialsOf(name)}
    </span>
  );
}

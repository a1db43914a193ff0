interface Props {
  /** The section's skeleton class, which its stylesheet draws. */
  className: string;
  label: string;
  bars?: number;
  /** Announced as a status, where the section's screen reader text asks for it. */
  announce?: boolean;
}

/** The skeleton bars a section shows while its rows load. */
export function SectionLoading({ className, label, bars = 4, announce = false }: Props) {
  return (
    <div className={className} role={announce ? 'status' : undefined} aria-busy="true" aria-label={label}>
      {Array.from({ length: bars }, (_, bar) => (
        <span key={bar} />
      ))}
    </div>
  );
}

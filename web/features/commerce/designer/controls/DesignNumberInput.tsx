/** The whole number nearest to a finite entry, within min..max; anything else is no change. */
export function clampedWholeNumber(entry: string, min: number, max: number): number | null {
  if (entry.trim() === '') return null;
  const value = Number(entry);
  return Number.isFinite(value) ? Math.min(max, Math.max(min, Math.round(value))) : null;
}

export function DesignNumberInput({ value, min, max, onChange, label }: { value: number; min: number; max: number; onChange: (value: number) => void; label?: string }) {
  return (
    <input
      type="number"
      inputMode="numeric"
      value={value}
      min={min}
      max={max}
      step={1}
      aria-label={label}
      onChange={(event) => {
        const next = clampedWholeNumber(event.target.value, min, max);
        if (next !== null) onChange(next);
      }}
    />
  );
}

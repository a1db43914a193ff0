import type { ReactNode } from 'react';

export function DesignCheckbox({ checked, onChange, label, note }: { checked: boolean; onChange: (checked: boolean) => void; label: string; note?: ReactNode }) {
  return (
    <label className="check-row">
      <input type="checkbox" checked={checked} onChange={(event) => onChange(event.target.checked)} />
      <span>{label}</span>
      {note !== undefined ? <small>{note}</small> : null}
    </label>
  );
}

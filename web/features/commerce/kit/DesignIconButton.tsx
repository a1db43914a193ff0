import type { ReactNode } from 'react';

/** An icon button whose label is its accessible name and its tooltip. */
export function DesignIconButton({ label, icon, onClick, danger = false, disabled = false }: { label: string; icon: ReactNode; onClick: () => void; danger?: boolean; disabled?: boolean }) {
  return (
    <button type="button" className={danger ? 'icon-button danger' : 'icon-button'} aria-label={label} title={label} disabled={disabled} onClick={onClick}>
      {icon}
    </button>
  );
}

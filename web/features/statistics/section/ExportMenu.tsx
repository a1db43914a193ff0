import { ChevronDown, Download } from 'lucide-react';
import { useId, useRef } from 'react';
import { useT } from '../../../core/i18n/useT';
import { useOutsideDismiss } from '../../../core/suite/useOutsideDismiss';

export type ReportFormat = 'pdf' | 'excel';

interface ExportMenuProps {
  label: string;
  primary?: boolean;
  disabled: boolean;
  open: boolean;
  onToggle: (open: boolean) => void;
  onPick: (format: ReportFormat) => void;
}

/** A button opening "PDF" and "Excel"; a press outside or Escape closes it. */
export function ExportMenu({ label, primary, disabled, open, onToggle, onPick }: ExportMenuProps) {
  const { t } = useT('statistics');
  const menuId = useId();
  const holder = useRef<HTMLDivElement>(null);
  useOutsideDismiss(holder, open, () => onToggle(false));
  return (
    <div className="stats-menu-holder" ref={holder}>
      <button
        type="button"
        className={`button ${primary ? 'button--primary' : 'button--secondary'}`}
        disabled={disabled}
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? menuId : undefined}
        onClick={() => onToggle(!open)}
      >
        <Download size={15} aria-hidden="true" />
        {label}
        <ChevronDown size={14} aria-hidden="true" />
      </button>
      {open && (
        <div className="stats-menu" role="menu" id={menuId}>
          {(['pdf', 'excel'] as const).map((format) => (
            <button key={format} type="button" role="menuitem" onClick={() => onPick(format)}>
              {t(`export.${format}`)}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}

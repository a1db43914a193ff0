import { X } from 'lucide-react';
import type { ReactNode } from 'react';

export interface DialogHeaderClose {
  label: string;
  /** Left out while the dialog must stay open (a choice is running). */
  onClose?: () => void;
  disabled?: boolean;
  className?: string;
  iconSize?: number;
}

interface Props {
  className?: string;
  /** Before the heading: a bare icon, or one in the section's own badge. */
  icon?: ReactNode;
  titleId: string;
  title: ReactNode;
  titleClassName?: string;
  /** Above the title, in one block with it. */
  eyebrow?: ReactNode;
  /** Below the title, in one block with it. */
  subtitle?: ReactNode;
  /** The block's class; a block is drawn only with an eyebrow, a subtitle or this class. */
  textClassName?: string;
  /** Beside the title, the two in a row of this class. */
  titleRow?: { className: string; extra?: ReactNode };
  /** The dialog's own buttons, before the close button. */
  actions?: ReactNode;
  close: DialogHeaderClose;
}

/** A dialog's head: its icon, title with eyebrow or subtitle, its own buttons and the close button, in each section's classes. */
export function DialogHeader({ className, icon, titleId, title, titleClassName, eyebrow, subtitle, textClassName, titleRow, actions, close }: Props) {
  const heading = (
    <h2 id={titleId} className={titleClassName}>
      {title}
    </h2>
  );
  const titled = titleRow ? (
    <div className={titleRow.className}>
      {heading}
      {titleRow.extra}
    </div>
  ) : (
    heading
  );
  return (
    <header className={className}>
      {icon}
      {eyebrow !== undefined || subtitle !== undefined || textClassName ? (
        <div className={textClassName}>
          {eyebrow}
          {titled}
          {subtitle}
        </div>
      ) : (
        titled
      )}
      {actions}
      <button type="button" className={close.className} aria-label={close.label} disabled={close.disabled ?? !close.onClose} onClick={() => close.onClose?.()}>
        <X size={close.iconSize ?? 18} aria-hidden="true" />
      </button>
    </header>
  );
}

import { useId, type ReactNode } from 'react';
import { PANEL, PANEL_HINT, PANEL_TITLE } from '../../../../core/classic/classicPageStyles';

/** A titled panel of the transit page, a region named by its title. */
export function TransitPanel({ title, hint, children }: { title: string; hint: string; children: ReactNode }) {
  const titleId = useId();
  return (
    <section aria-labelledby={titleId} className={PANEL}>
      <h2 id={titleId} className={PANEL_TITLE}>
        {title}
      </h2>
      <p className={PANEL_HINT}>{hint}</p>
      <div className="mt-4 flex flex-col gap-4">{children}</div>
    </section>
  );
}

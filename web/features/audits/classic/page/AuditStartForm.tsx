import { FOCUS_RING, PRIMARY_BUTTON } from '../../../../core/classic/classicButtons';
import { FIELD, FIELD_LABEL, PANEL, PANEL_TITLE } from '../../../../core/classic/classicPageStyles';
import type { AuditScope, useAuditStart } from './useAuditStart';

export function AuditStartForm({ form }: { form: ReturnType<typeof useAuditStart> }) {
  return (
    <section aria-labelledby="audit-start-title" className={PANEL}>
      <h2 id="audit-start-title" className={PANEL_TITLE}>
        Start an audit
      </h2>
      <form
        className="mt-4 flex flex-wrap items-end gap-3"
        onSubmit={(event) => {
          event.preventDefault();
          void form.start();
        }}
      >
        <label className={FIELD_LABEL}>
          Scope
          <select aria-label="Scope" className={FIELD} value={form.scope} onChange={(event) => form.setScope(event.target.value as AuditScope)}>
            <option value="all">All products</option>
            <option value="category">One category</option>
          </select>
        </label>
        {form.scope === 'category' && (
          <label className={`${FIELD_LABEL} flex-1`}>
            Category
            <input
              className={FIELD}
              maxLength={100}
              placeholder="Category name"
              value={form.category}
              onChange={(event) => form.setCategory(event.target.value)}
            />
          </label>
        )}
        <button type="submit" className={`${PRIMARY_BUTTON} ${FOCUS_RING}`} disabled={!form.canStart}>
          {form.starting ? 'Starting…' : 'Start audit'}
        </button>
      </form>
    </section>
  );
}

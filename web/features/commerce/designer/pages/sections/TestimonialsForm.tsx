import { Plus, Trash2 } from 'lucide-react';
import { CommerceFormField } from '../../../kit/CommerceFormField';
import { DesignIconButton } from '../../../kit/DesignIconButton';
import type { Testimonial } from '../../../storefront/model/sections';
import { DesignTextArea } from '../../controls/DesignTextArea';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { optionalText, type SectionFormProps } from './sectionForm';

const EMPTY_QUOTE: Testimonial = { quote: '', author: '', role: null, avatar_url: null };

export function TestimonialsForm({ section, onChange }: SectionFormProps<'testimonials'>) {
  const { items } = section;
  const setItems = (next: Testimonial[]) => onChange({ ...section, items: next });
  const setItem = (index: number, change: Partial<Testimonial>) => setItems(items.map((item, at) => (at === index ? { ...item, ...change } : item)));
  return (
    <>
      <CommerceFormField label="Title">
        <DesignTextInput maxLength={DESIGN_LIMITS.shortTitle} placeholder="What customers say" value={section.title ?? ''} onChange={(text) => onChange({ ...section, title: optionalText(text) })} />
      </CommerceFormField>
      <p className="form-label">
        Quotes · {items.length} of {DESIGN_LIMITS.testimonials}
      </p>
      {items.map((item, index) => {
        const n = index + 1;
        return (
          <div key={index} className="dz-subform" role="group" aria-label={`Quote ${n}`}>
            <div className="dz-subform-head">
              <span className="dz-subform-title">Quote {n}</span>
              <DesignIconButton danger label={`Remove quote ${n}`} icon={<Trash2 size={15} aria-hidden="true" />} disabled={items.length === 1} onClick={() => setItems(items.filter((_, at) => at !== index))} />
            </div>
            <DesignTextArea label={`Quote ${n}`} rows={2} maxLength={DESIGN_LIMITS.quote} placeholder="What they said" value={item.quote} onChange={(quote) => setItem(index, { quote })} />
            <div className="form-grid">
              <DesignTextInput label="Author" maxLength={DESIGN_LIMITS.author} placeholder="Name" value={item.author} onChange={(author) => setItem(index, { author })} />
              <DesignTextInput label="Role" maxLength={DESIGN_LIMITS.author} placeholder="Role or company (optional)" value={item.role ?? ''} onChange={(text) => setItem(index, { role: optionalText(text) })} />
            </div>
            <DesignTextInput label="Photo URL" type="url" maxLength={DESIGN_LIMITS.url} placeholder="Photo URL (optional)" value={item.avatar_url ?? ''} onChange={(text) => setItem(index, { avatar_url: optionalText(text) })} />
          </div>
        );
      })}
      <button type="button" className="commerce-button ghost" disabled={items.length >= DESIGN_LIMITS.testimonials} onClick={() => setItems([...items, { ...EMPTY_QUOTE }])}>
        <Plus size={14} aria-hidden="true" />
        Add quote
      </button>
    </>
  );
}

import { CommerceFormField } from '../../../kit/CommerceFormField';
import { DesignTextArea } from '../../controls/DesignTextArea';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { AlignmentField } from './AlignmentField';
import { optionalText, type SectionFormProps } from './sectionForm';

/** The body's length against its limit, grouped as the user's locale groups digits. */
export const bodyLengthHint = (length: number, locale?: string) => {
  const format = new Intl.NumberFormat(locale);
  return `Plain text; leave a blank line between paragraphs. ${format.format(length)} / ${format.format(DESIGN_LIMITS.richTextChars)}`;
};

export function RichTextForm({ section, onChange }: SectionFormProps<'rich_text'>) {
  const set = (change: Partial<typeof section>) => onChange({ ...section, ...change });
  return (
    <>
      <div className="form-grid">
        <CommerceFormField label="Title">
          <DesignTextInput maxLength={DESIGN_LIMITS.title} placeholder="Optional" value={section.title ?? ''} onChange={(text) => set({ title: optionalText(text) })} />
        </CommerceFormField>
        <AlignmentField value={section.align} onChange={(align) => set({ align })} />
      </div>
      <CommerceFormField label="Text" hint={bodyLengthHint(section.body.length)}>
        <DesignTextArea rows={8} maxLength={DESIGN_LIMITS.richTextChars} value={section.body} onChange={(body) => set({ body })} />
      </CommerceFormField>
    </>
  );
}

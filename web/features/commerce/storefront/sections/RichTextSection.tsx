import type { RichTextSection as RichTextFields } from '../model/sections';
import { splitParagraphs } from './splitParagraphs';

/** Plain paragraphs: markup in the body is shown as the text it is. */
export function RichTextSection({ section }: { section: RichTextFields }) {
  return (
    <section className={`sf-section sf-rich-text sf-align-${section.align}`}>
      {section.title && <h2>{section.title}</h2>}
      {splitParagraphs(section.body).map((paragraph, index) => (
        <p key={index}>{paragraph}</p>
      ))}
    </section>
  );
}

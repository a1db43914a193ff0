import { Quote } from 'lucide-react';
import { storefrontInitials } from '../chrome/storefrontInitials';
import type { TestimonialsSection as TestimonialsFields } from '../model/sections';
import { SectionHeading } from '../views/SectionHeading';

export function TestimonialsSection({ section }: { section: TestimonialsFields }) {
  return (
    <section className="sf-section sf-testimonials">
      <SectionHeading eyebrow="What customers say" title={section.title || 'Trusted by professionals'} />
      <div className="sf-testimonial-grid">
        {section.items.map((item, index) => (
          <figure key={index} className="sf-testimonial">
            <Quote size={22} className="sf-testimonial-icon" aria-hidden="true" />
            <blockquote>{item.quote}</blockquote>
            <figcaption>
              {item.avatar_url ? (
                <img className="sf-avatar" src={item.avatar_url} alt="" loading="lazy" decoding="async" />
              ) : (
                <span className="sf-avatar sf-avatar-initials" aria-hidden="true">
                  {storefrontInitials(item.author)}
                </span>
              )}
              <span>
                <strong>{item.author}</strong>
                {item.role && <small>{item.role}</small>}
              </span>
            </figcaption>
          </figure>
        ))}
      </div>
    </section>
  );
}
